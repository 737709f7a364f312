// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The two frames the commands draw in, their axes and the point's circle.
// A frame is the world window with the launch height at a ground offset:
// the throw frame draws a world point where it is, the point frame draws
// (x, y) at (x, y - 4) so that heights up to 14 fit.
#pragma once

namespace ballistics {

class PlotSurface;

inline constexpr double kThrowFrameOffset = 0;
inline constexpr double kPointFrameOffset = 4;

/// The ground line and the height axis of the throw frame with their
/// numbered marks.
void DrawThrowAxes(PlotSurface& plot);
/// The axes of the point frame, the height marks labelled above the ground.
void DrawPointAxes(PlotSurface& plot);
/// A circle of radius 0.5 around the point (x, y) of the point frame.
void MarkPoint(PlotSurface& plot, double x, double y);

} // namespace ballistics
