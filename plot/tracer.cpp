#include "tracer.h"

#include "flight.h"
#include "plotsurface.h"

namespace ballistics {

void TraceTrajectory(PlotSurface& plot, double v0, double radians, double groundOffset)
{
    const Flight flight(v0, radians);
    PlotSurface::DotRun dots(plot);
    ForEachSampleTime([&](double t) {
        const Position p = flight.at(t);
        dots.add(p.x, p.y - groundOffset);
    });
}

} // namespace ballistics
