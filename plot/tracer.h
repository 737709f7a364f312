// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A path drawn as a dense row of dots.
#pragma once

#include <algorithm>
#include <vector>

namespace ballistics {

class Flight;
class PlotSurface;

/// The step between two samples: the double nearest 0.0001 s.
inline constexpr double kTraceStep = 0.0001;

/// Samples in a batch of times handed out together.
inline constexpr int kSampleBatch = 512;

/// The sample times of every path: t = 0, then t advanced by repeated
/// addition of the step while t <= 10. They are the same for every path,
/// so they are summed once, on first use.
const std::vector<double>& sampleTimes();

/// The sample times handed to visit(times, count) in batches of at most
/// kSampleBatch, in order.
template <class Visit> void forEachSampleBatch(Visit&& visit)
{
    const std::vector<double>& times = sampleTimes();
    const int total = static_cast<int>(times.size());
    for (int i = 0; i < total; i += kSampleBatch)
        visit(times.data() + i, std::min(kSampleBatch, total - i));
}

/// Calls visit(t) for each sample time of a path, in order.
template <class Visit> void forEachSampleTime(Visit&& visit)
{
    forEachSampleBatch([&](const double* times, int n) {
        for (int i = 0; i < n; ++i)
            visit(times[i]);
    });
}

/// The dots' positions for a batch of n sample times, (x, y - groundOffset),
/// exactly as TraceTrajectory draws them: worked out together, with the
/// bits of PositionAt.
void pathPositions(const Flight& flight, const double* times, int n, double groundOffset,
                   double* xs, double* ys);

/// Draws the path of a throw at speed v0 and angle (radians) as a dot for
/// each t = 0, step, 2 step, ... while t <= 10, t advanced by repeated
/// addition: 100,001 dots at (x, y - groundOffset). Nothing stops it at
/// the ground; dots off the window are clipped.
void TraceTrajectory(PlotSurface& plot, double v0, double radians, double groundOffset);

} // namespace ballistics
