// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The fixed world window of the canvas and its mapping to pixels: the one
// rule by which every dot, line, circle and text finds its place.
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

    constexpr WorldMap(double width, double height)
        : m_width(width)
        , m_height(height)
        , m_across(width / (kRight - kLeft))
        , m_down(height / (kTop - kBottom))
    {
    }

    constexpr double width() const { return m_width; }
    constexpr double height() const { return m_height; }

    /// (x * W / 40, (10 - y) * H / 15), in logical pixels, with the scales
    /// W / 40 and H / 15 worked out once. Inline, free of branches and of
    /// divisions: the tracer maps its samples with it in vectorised loops.
    constexpr PixelPoint toPixel(double x, double y) const
    {
        return {(x - kLeft) * m_across, (kTop - y) * m_down};
    }
    /// A horizontal world length in pixels: r * W / 40.
    constexpr double toPixelLength(double length) const { return length * m_across; }

private:
    double m_width;
    double m_height;
    double m_across; // pixels per world unit, across and down
    double m_down;
};

} // namespace ballistics
