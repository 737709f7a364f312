// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/tracer.h"

#include "model/flight.h"
#include "plot/plotsurface.h"

namespace ballistics {

// The positions of a batch are independent of each other: the compiler
// works on several at once.
BALLISTICS_VECTOR_CLONES void pathPositions(const Flight& flight, const double* times, int n,
                                            double groundOffset, double* xs, double* ys)
{
    for (int i = 0; i < n; ++i) {
        const Position p = flight.at(times[i]);
        xs[i] = p.x;
        // With groundOffset 4, a height of 5 becomes y = 1.
        ys[i] = p.y - groundOffset;
    }
}

const std::vector<double>& sampleTimes()
{
    // Initialised once, even when threads race for the first call, and the reference stays valid
    // until the program exits.
    static const std::vector<double> times = [] {
        std::vector<double> sums;
        sums.reserve(100001);
        // The sum carries its rounding error along, so i * kTraceStep would give other bits for
        // some samples.
        for (double t = 0; t <= 10; t += kTraceStep)
            sums.push_back(t);
        return sums;
    }();
    return times;
}

void TraceTrajectory(PlotSurface& plot, double v0, double radians, double groundOffset)
{
    const Flight flight(v0, radians);
    // Captured by value, so the closure does not depend on this call's locals.
    plot.drawRun([flight, groundOffset](PlotSurface::DotRun& dots) {
        // Reused from batch to batch; 100,001 samples make 195 full batches and a last one of 161.
        double xs[kSampleBatch];
        double ys[kSampleBatch];
        forEachSampleBatch([&](const double* times, int n) {
            pathPositions(flight, times, n, groundOffset, xs, ys);
            dots.add(xs, ys, n);
        });
    });
}

} // namespace ballistics
