// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Pseudo-random inputs that are the same on every platform, unlike the
// standard library's distributions: splitmix64, and doubles drawn from it.
// Header only and without Qt, so that a measuring program built by hand
// for another platform can include it.
#pragma once

#include <cstdint>
#include <cstring>

namespace testing {

class Random {
public:
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }
    /// Uniform in [lo, hi), from 53 random bits.
    double between(double lo, double hi)
    {
        return lo + (hi - lo) * (static_cast<double>(next() >> 11) * 0x1p-53);
    }
    /// Any double at all, NaNs and infinities included.
    double anyBits()
    {
        const std::uint64_t bits = next();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    /// Mostly the school's numbers, now and then any double.
    double input(double lo, double hi) { return next() % 16 == 0 ? anyBits() : between(lo, hi); }

private:
    std::uint64_t m_state = 0x2545f4914f6cdd1d;
};

} // namespace testing
