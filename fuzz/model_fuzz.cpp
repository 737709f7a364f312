// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The formulas and the aiming solution on any doubles: no undefined
// behaviour (the sanitizers watch), and the aiming gives two finite angles
// inside (-pi/2, pi/2) or none.
#include "aiming.h"
#include "flight.h"
#include "verdict.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numbers>

namespace {

// The same bits, or NaN both (whose payload may follow the operand order
// the compiler chose).
bool same(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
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
    const Position p = PositionAt(v[0], v[1], v[2]);
    const Position q = Flight(v[0], v[1]).at(v[2]);
    // The tracer's way gives the same bits as the formula.
    if (!same(p.x, q.x) || !same(p.y, q.y))
        std::abort();
    volatile double sink = range + peak + height + DegToRad(v[3]) + RadToDeg(v[3]);
    (void)sink;

    for (double value : {range, height, v[3]}) {
        const auto verdict = judge(value, v[2], v[3]);
        if (verdict && (std::isnan(value) || std::isnan(v[2] + v[3])))
            std::abort();
    }

    if (const auto angles = AimAngles(v[0], v[1], v[2])) {
        constexpr double halfPi = std::numbers::pi / 2;
        for (double a : {angles->steep, angles->flat})
            if (!std::isfinite(a) || !(std::abs(a) <= halfPi))
                std::abort();
    }
    return 0;
}
