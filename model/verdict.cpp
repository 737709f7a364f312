// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "verdict.h"

#include <cmath>

namespace ballistics {

std::optional<Verdict> Judge(double value, double lo, double length)
{
    const double hi = lo + length;
    if (!std::isfinite(value) || std::isnan(lo) || std::isnan(hi))
        return std::nullopt;
    if (value < lo)
        return Verdict::Short;
    if (value > hi)
        return Verdict::Over;
    return Verdict::Hit;
}

} // namespace ballistics
