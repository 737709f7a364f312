// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/flight.h"

#include "model/correctlyrounded.h"

// Every expression is written in the order the formulas are stated, left to
// right; the last bits of the results (and so the whole numbers the window
// shows) depend on it. The model builds with -ffp-contract=off so that no
// multiply-add is fused, and its sines, cosines, tangents and powers are
// correctly rounded, so that each result has the same bits everywhere.

namespace ballistics {

double DegToRad(double degrees)
{
    return degrees * kPi / 180;
}

double RadToDeg(double radians)
{
    return radians * 180 / kPi;
}

double ThrowRange(double v0, double degrees)
{
    return cr::pow(v0, 2) * cr::sin(2 * degrees * kPi / 180) / kGravity;
}

double PeakHeight(double v0, double degrees)
{
    const double a = DegToRad(degrees);
    return cr::pow(v0, 2) * cr::sin(a) * cr::sin(a) / kTwoGravity;
}

double HeightAtDistance(double v0, double degrees, double x1)
{
    const double a = DegToRad(degrees);
    return x1 * cr::tan(a)
        - kGravity * cr::pow(x1, 2) / (2 * cr::pow(v0, 2) * cr::cos(a) * cr::cos(a));
}

Position PositionAt(double v0, double radians, double t)
{
    return Flight(v0, radians).at(t);
}

// v0 * sin(a) * t groups as (v0 * sin(a)) * t, so the products below are
// the first halves of the formula's own terms.
Flight::Flight(double v0, double radians)
    : m_vy(v0 * cr::sin(radians))
    , m_vx(v0 * cr::cos(radians))
{
}

} // namespace ballistics
