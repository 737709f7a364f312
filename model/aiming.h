// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The two launch angles that take a throw at a given speed through a point.
#pragma once

#include <optional>

namespace ballistics {

struct AimSolution {
    double steep; ///< radians; the lobbed path for a point ahead
    double flat;  ///< radians; the low path
};

/// Angles (radians, inside (-pi/2, pi/2)) with which a throw at speed v0
/// passes through (x, y); none when the point is out of reach, x is 0, or
/// the numbers overflow.
std::optional<AimSolution> AimAngles(double v0, double x, double y);

} // namespace ballistics
