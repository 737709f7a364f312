// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/aiming.h"

#include "model/flight.h"

#include "model/correctlyrounded.h"

#include <cmath>

namespace ballistics {

// Eliminating time from the path leaves a quadratic in tan(a), whose discriminant is d and whose
// two roots give the angles.
std::optional<AimSolution> AimAngles(double v0, double x, double y)
{
    const double d = cr::pow(v0, 4)
        - (cr::pow(kGravity, 2) * cr::pow(x, 2) + 2 * y * kGravity * cr::pow(v0, 2));
    // !(d >= 0) also turns away a NaN discriminant.
    if (!(d >= 0) || x == 0)
        return std::nullopt;

    // For v0 = 10, x = 5, y = 0, the angles are about 75 and 15 degrees.
    const double steep = cr::atan((-cr::pow(v0, 2) - cr::sqrt(d)) / (-kGravity * x));
    const double flat = cr::atan((-cr::pow(v0, 2) + cr::sqrt(d)) / (-kGravity * x));
    // atan is finite even for an infinite quotient; NaN arises from -inf + inf.
    if (!std::isfinite(steep) || !std::isfinite(flat))
        return std::nullopt;
    return AimSolution{steep, flat};
}

} // namespace ballistics
