// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture of the canvas: a backing image on which the drawing
// operations work in world coordinates, and the record of those
// operations, from which the picture can be drawn anew at any resolution.
#pragma once

#include "plot/worldmap.h"

#include <QColor>
#include <QFont>
#include <QImage>

#include <functional>
#include <limits>
#include <variant>
#include <vector>

namespace ballistics {

/// Draws in the fixed world window onto an image of width x height logical
/// pixels at the given device pixel ratio. Every operation places what it
/// draws by WorldMap::toPixel. Dots, lines and circles are 3 logical pixels
/// wide; whatever falls outside the window is clipped silently, and no
/// coordinate, however large or not finite, misbehaves.
class PlotSurface {
public:
    static constexpr int kPenWidth = 3;

    class DotRun;
    /// Adds the points of a row of dots to the run it is given, the same
    /// points every time it is called.
    using DotSource = std::function<void(DotRun&)>;

    PlotSurface(int width, int height, qreal devicePixelRatio = 1.0);

    const QImage& image() const { return m_image; }
    const WorldMap& map() const { return m_map; }
    qreal devicePixelRatio() const { return m_image.devicePixelRatio(); }

    void setForeground(const QColor& color) { m_foreground = color; }
    /// The colour that ClearPlot fills with; takes effect at the next clear.
    void setBackground(const QColor& color) { m_background = color; }
    /// The face of PlotText, drawn without smoothing: the canvas is one
    /// colour on its background, and a number written twice in one place
    /// looks as written once.
    void setTextFont(const QFont& font);
    /// The font PlotText draws in, as setTextFont made it.
    const QFont& textFont() const { return m_font; }

    /// Fills the whole picture with the background colour, and forgets
    /// what was drawn.
    void ClearPlot();
    /// A square dot of the pen width centred on (x, y), which becomes the
    /// current point.
    void PlotDot(double x, double y);
    /// A line of the pen width; an end at infinity lies beyond the window's
    /// edge on its side.
    void PlotLine(double x1, double y1, double x2, double y2);
    /// The outline of a circle whose radius is in horizontal world units.
    void PlotCircle(double x, double y, double r);
    /// The whole number n with its top-left corner at the current point,
    /// a blank standing in the sign's place when n is not negative.
    void PlotText(long long n);
    /// The row of dots that the source adds to a DotRun. The surface keeps
    /// the source, not the points, to draw them again in a replay.
    void drawRun(DotSource source);

    /// Draws on the other surface, by the same operations in the same
    /// order, everything drawn here since the last ClearPlot, in that
    /// surface's colours and font and at its size and resolution: on a
    /// surface of the same size and pixel ratio, cleared to the same
    /// background, the pixels come out the same.
    void replay(PlotSurface& onto) const;
    /// The same picture drawn anew on a surface of this size at another
    /// pixel ratio, in this surface's colours and font.
    PlotSurface redrawnAt(qreal devicePixelRatio) const;

    /// Dots in a row, each exactly as PlotDot would draw it. A dot is a
    /// square of size = round(3 * ratio) device pixels around the device
    /// point toPixel(x, y) * ratio = (cx, cy); it covers the pixels whose
    /// centres lie inside it, its left and top edges excluded, so its first
    /// column is floor(cx - size / 2 + 0.5) and its first row likewise. A
    /// dot that covers the same pixels as the one before, or none of the
    /// picture, is not stamped again; the last point becomes the current
    /// point. Runs are made by PlotDot and drawRun alone, which record them.
    class DotRun {
    public:
        ~DotRun();
        DotRun(const DotRun&) = delete;
        DotRun& operator=(const DotRun&) = delete;

        void add(double x, double y) { add(&x, &y, 1); }
        /// The dots at (xs[i], ys[i]) for i < count, in order.
        void add(const double* xs, const double* ys, int count);

    private:
        friend class PlotSurface;
        static constexpr int kBatch = 512;

        explicit DotRun(PlotSurface& surface);

        void stamp(int left, int top);

        PlotSurface& m_surface;
        uchar* m_bits;
        qsizetype m_stride;
        QRgb m_color;
        int m_width;
        int m_height;
        int m_size;
        // The last dot's corner; none yet, which no dot has.
        int m_lastColumn = std::numeric_limits<int>::min();
        int m_lastRow = std::numeric_limits<int>::min();
        double m_x = 0;
        double m_y = 0;
        bool m_any = false;
    };

private:
    // What was drawn since the last ClearPlot, operation by operation, in
    // world coordinates; a text keeps the current point it was written at.
    struct Dot {
        double x, y;
    };
    struct Line {
        double x1, y1, x2, y2;
    };
    struct Circle {
        double x, y, r;
    };
    struct Text {
        double x, y;
        long long n;
    };
    struct Run {
        DotSource source;
    };
    using Operation = std::variant<Dot, Line, Circle, Text, Run>;

    QImage m_image;
    WorldMap m_map;
    std::vector<Operation> m_record;
    QColor m_foreground = Qt::black;
    QColor m_background = Qt::white;
    QFont m_font;
    double m_currentX = 0;
    double m_currentY = 0;
};

} // namespace ballistics
