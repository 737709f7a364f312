// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/verdict.h"

#include <cmath>

namespace ballistics {

std::optional<Verdict> judge(double value, double lo, double length)
{
    if (!std::isfinite(value) || std::isnan(lo))
        return std::nullopt;
    if (value < lo)
        return Verdict::Short;
    // Only now is the far end needed: S = 1e400 with L = -1e400 has no far
    // end, yet every finite value falls short of it.
    const double hi = lo + length;
    if (std::isnan(hi))
        return std::nullopt;
    if (value > hi)
        return Verdict::Over;
    return Verdict::Hit;
}

} // namespace ballistics
