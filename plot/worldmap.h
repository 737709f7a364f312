// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The fixed world window of the canvas and its mapping to pixels.
#pragma once

namespace ballistics {

struct PixelPoint {
    double x;
    double y;
};

/// World x runs from 0 at the left edge to 40 at the right edge, y from 10
/// at the top to -5 at the bottom, on a drawing area of width x height
/// logical pixels.
class WorldMap {
public:
    static constexpr double kLeft = 0;
    static constexpr double kRight = 40;
    static constexpr double kTop = 10;
    static constexpr double kBottom = -5;

    WorldMap(double width, double height);

    double width() const { return m_width; }
    double height() const { return m_height; }

    /// (x * W / 40, (10 - y) * H / 15).
    PixelPoint toPixel(double x, double y) const
    {
        return {(x - kLeft) * m_width / (kRight - kLeft), (kTop - y) * m_height / (kTop - kBottom)};
    }
    /// A horizontal world length in pixels.
    double toPixelLength(double length) const;

private:
    double m_width;
    double m_height;
};

} // namespace ballistics
