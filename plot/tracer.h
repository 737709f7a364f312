// A path drawn as a dense row of dots.
#pragma once

namespace ballistics {

class PlotSurface;

/// The step between two samples: the double nearest 0.0001 s.
inline constexpr double kTraceStep = 0.0001;

/// Calls visit(t) for each sample time of a path: t = 0, then t advanced
/// by repeated addition of the step while t <= 10.
template <class Visit>
void ForEachSampleTime(Visit&& visit)
{
    for (double t = 0; t <= 10; t += kTraceStep)
        visit(t);
}

/// Draws the path of a throw at speed v0 and angle (radians) as a dot for
/// each t = 0, step, 2 step, ... while t <= 10, t advanced by repeated
/// addition: 100,001 dots at (x, y - groundOffset). Nothing stops it at
/// the ground; dots off the window are clipped.
void TraceTrajectory(PlotSurface& plot, double v0, double radians, double groundOffset);

} // namespace ballistics
