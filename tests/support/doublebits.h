// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A double's bits as one integer, for comparing results bit for bit across
// builds and platforms. Pure C++, no Qt.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace testing {

/// Every NaN is "no value" to the program; processors differ in the sign
/// and payload of the NaN an invalid operation gives, so all count as one.
inline std::uint64_t bitsOf(double v)
{
    if (std::isnan(v))
        return 0x7ff8000000000000;
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

} // namespace testing
