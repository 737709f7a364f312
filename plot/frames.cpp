// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/frames.h"

#include "plot/plotsurface.h"

namespace ballistics {

void DrawThrowAxes(PlotSurface& plot)
{
    plot.PlotLine(0, 0, 40, 0);
    for (int i = 0; i <= 40; i += 5) {
        plot.PlotDot(i, 0);
        plot.PlotText(i);
    }
    plot.PlotLine(0, -5, 0, 10);
    for (int i = -5; i <= 10; i += 5) {
        plot.PlotDot(0, i);
        plot.PlotText(i);
    }
}

void DrawPointAxes(PlotSurface& plot)
{
    const double ground = -kPointFrameOffset;
    plot.PlotLine(0, ground, 40, ground);
    for (int i = 0; i <= 40; i += 5) {
        plot.PlotDot(i, ground);
        plot.PlotText(i);
    }
    // The axis and the marks from 15 up reach past the top edge; the
    // canvas clips them.
    plot.PlotLine(0, ground, 0, 40);
    for (int i = 0; i <= 40; i += 5) {
        plot.PlotDot(0, i - kPointFrameOffset);
        plot.PlotText(i);
    }
}

void MarkPoint(PlotSurface& plot, double x, double y)
{
    plot.PlotCircle(x, y - kPointFrameOffset, 0.5);
}

} // namespace ballistics
