// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Closed-form flight of a projectile without air resistance, launched from
// the origin. x is the horizontal distance and y the height, in metres.
#pragma once

namespace ballistics {

// The program's constants are single-precision values; they enter every
// formula widened to double, so 9.81 is 9.81000041961669921875 here.
inline constexpr double kGravity = static_cast<double>(9.81f);
inline constexpr double kPi = static_cast<double>(3.14f);
// The divisor of the peak height: the single-precision product 2 * 9.81.
inline constexpr double kTwoGravity = static_cast<double>(2.0f * 9.81f);

struct Position {
    double x;
    double y;
};

/// Degrees to radians with pi taken as 3.14: A * 3.14 / 180.
double DegToRad(double degrees);
/// Radians to degrees with pi taken as 3.14: a * 180 / 3.14.
double RadToDeg(double radians);
/// Range on level ground for speed v0 (m/s) and angle (degrees).
double ThrowRange(double v0, double degrees);
/// Highest point of the path above the launch height.
double PeakHeight(double v0, double degrees);
/// Height of the path at horizontal distance x1; not finite when v0 is 0.
double HeightAtDistance(double v0, double degrees, double x1);
/// Point of the path at time t for an angle in radians.
Position PositionAt(double v0, double radians, double t);

/// One throw sampled at many times: the speed's two components are worked
/// out once, giving exactly the bits of PositionAt for every t.
class Flight {
public:
    Flight(double v0, double radians);

    /// Inline: the tracer calls it for every one of its samples.
    Position at(double t) const
    {
        const double y = m_vy * t - kGravity * t * t / 2;
        const double x = m_vx * t;
        return {x, y};
    }

private:
    double m_vy;
    double m_vx;
};

} // namespace ballistics
