// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aiming.h"

#include "flight.h"

#include <cmath>

namespace ballistics {

std::optional<AimSolution> AimAngles(double v0, double x, double y)
{
    const double d = std::pow(v0, 4)
        - (std::pow(kGravity, 2) * std::pow(x, 2) + 2 * y * kGravity * std::pow(v0, 2));
    // !(d >= 0) also turns away a NaN discriminant.
    if (!(d >= 0) || x == 0)
        return std::nullopt;

    const double steep = std::atan((-std::pow(v0, 2) - std::sqrt(d)) / (-kGravity * x));
    const double flat = std::atan((-std::pow(v0, 2) + std::sqrt(d)) / (-kGravity * x));
    if (!std::isfinite(steep) || !std::isfinite(flat))
        return std::nullopt;
    return AimSolution{steep, flat};
}

} // namespace ballistics
