// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The formulas and the aiming solution on any doubles: no undefined
// behaviour (the sanitizers watch); the position of a path agrees with the
// formula worked out again in long double; a verdict only where the rule
// can decide; and the aiming gives two finite angles inside (-pi/2, pi/2)
// or none.
#include "fuzz/require.h"
#include "model/aiming.h"
#include "model/flight.h"
#include "model/verdict.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numbers>

using fuzzing::require;

namespace {

// Magnitudes where doubles neither overflow nor lose bits to underflow.
bool normalRange(long double v)
{
    return v == 0 || (std::fabs(v) >= 0x1p-900L && std::fabs(v) <= 0x1p900L);
}

// PositionAt(v0, a, t) against y = v0 sin(a) t - g t t / 2 and
// x = v0 cos(a) t in long double, which carries 11 bits more. Its few
// roundings (the sine or cosine within an ulp, three products, the
// difference) keep the double within 4 units in the last place of the
// larger term, wherever no step leaves the normal range of doubles.
void checkPosition(double v0, double a, double t)
{
    const ballistics::Position p = ballistics::PositionAt(v0, a, t);
    const long double g = ballistics::kGravity;
    const long double rise = static_cast<long double>(v0) * std::sin(static_cast<long double>(a))
        * t;
    const long double fall = g * t * t / 2;
    const long double across = static_cast<long double>(v0) * std::cos(static_cast<long double>(a))
        * t;
    for (long double v : {static_cast<long double>(v0), rise, fall, across, g * t})
        if (!normalRange(v))
            return;
    const long double eps = DBL_EPSILON;
    require(std::fabs(p.y - (rise - fall)) <= 4 * eps * (std::fabs(rise) + std::fabs(fall)));
    require(std::fabs(p.x - across) <= 4 * eps * std::fabs(across));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    double v[4] = {0, 0, 0, 0};
    std::memcpy(v, data, std::min(size, sizeof v));
    using namespace ballistics;

    const double range = ThrowRange(v[0], v[1]);
    const double peak = PeakHeight(v[0], v[1]);
    const double height = HeightAtDistance(v[0], v[1], v[2]);
    volatile double sink = range + peak + height + DegToRad(v[3]) + RadToDeg(v[3]);
    (void)sink;
    checkPosition(v[0], v[1], v[2]);

    // Short takes a value below the start; over and hit need the far end.
    for (double value : {range, height, v[3]}) {
        const auto verdict = judge(value, v[2], v[3]);
        if (!verdict)
            continue;
        require(std::isfinite(value) && !std::isnan(v[2]));
        require(*verdict == Verdict::Short ? value < v[2] : !std::isnan(v[2] + v[3]));
    }

    if (const auto angles = AimAngles(v[0], v[1], v[2])) {
        constexpr double halfPi = std::numbers::pi / 2;
        for (double a : {angles->steep, angles->flat})
            require(std::isfinite(a) && std::abs(a) <= halfPi);
    }
    return 0;
}
