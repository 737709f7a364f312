// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plotsurface.h"

#include "vectorclones.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace ballistics {

namespace {

// Pixel coordinates within this distance of the picture are handed to
// QPainter as they are; beyond it lines are clipped first and circles and
// texts are left out, so the paint engine never meets a coordinate that
// would overflow its integers.
constexpr double kSafeRange = 1e6;

// Far more than a dot's size: lifts every clamped corner above 0.
constexpr int kShift = 1024;

bool isSafe(double v)
{
    return v > -kSafeRange && v < kSafeRange;
}

// Cohen-Sutherland clip of the segment to [lo, hi] on each axis, in
// extended precision so that no difference of two doubles overflows. A
// clipped end is put exactly on the edge it crosses, so lines along an
// axis, such as the targets, stay exact however far their ends lie. False
// when nothing of the segment is inside.
bool clipSegment(long double& x1, long double& y1, long double& x2, long double& y2,
                 long double xlo, long double xhi, long double ylo, long double yhi)
{
    enum { Left = 1, Right = 2, Top = 4, Bottom = 8 };
    auto code = [&](long double x, long double y) {
        return (x < xlo ? Left : x > xhi ? Right : 0) | (y < ylo ? Top : y > yhi ? Bottom : 0);
    };
    int c1 = code(x1, y1);
    int c2 = code(x2, y2);
    while (c1 | c2) {
        if (c1 & c2)
            return false;
        const int out = c1 ? c1 : c2;
        long double x = 0;
        long double y = 0;
        if (out & (Top | Bottom)) {
            y = out & Top ? ylo : yhi;
            x = x1 + (x2 - x1) * ((y - y1) / (y2 - y1));
        } else {
            x = out & Left ? xlo : xhi;
            y = y1 + (y2 - y1) * ((x - x1) / (x2 - x1));
        }
        if (out == c1) {
            x1 = x;
            y1 = y;
            c1 = code(x1, y1);
        } else {
            x2 = x;
            y2 = y;
            c2 = code(x2, y2);
        }
    }
    return true;
}

// How a dot's top-left corner follows from its world point.
struct Corners {
    double kx; // device pixels per world unit across
    double ky; // and down
    double half;
    double lowest;
    double highestX;
    double highestY;
};

// The corners of a batch of dots. Independent per point and free of
// branches, so the compiler works on several at once. The clamps turn NaN
// and every far value into a corner off the picture before anything is
// converted to int; the shift by kShift keeps the value positive, where
// converting to int takes the floor.
BALLISTICS_VECTOR_CLONES
void dotCorners(const double* xs, const double* ys, int n, const Corners& c, std::uint64_t* corners)
{
    for (int i = 0; i < n; ++i) {
        double left = (xs[i] - WorldMap::kLeft) * c.kx - c.half;
        double top = (WorldMap::kTop - ys[i]) * c.ky - c.half;
        left = left > c.lowest ? left : c.lowest;
        left = left < c.highestX ? left : c.highestX;
        top = top > c.lowest ? top : c.lowest;
        top = top < c.highestY ? top : c.highestY;
        // Both coordinates, still shifted, in one word.
        const auto column = static_cast<std::uint64_t>(static_cast<int>(left + (0.5 + kShift)));
        const auto row = static_cast<std::uint64_t>(static_cast<int>(top + (0.5 + kShift)));
        corners[i] = column << 32 | row;
    }
}

} // namespace

PlotSurface::PlotSurface(int width, int height, qreal devicePixelRatio)
    : m_image(QSize(qRound(width * devicePixelRatio), qRound(height * devicePixelRatio)),
              QImage::Format_RGB32)
    , m_map(width, height)
{
    m_image.setDevicePixelRatio(devicePixelRatio);
    m_font.setFamily(QStringLiteral("Liberation Sans"));
    m_font.setPixelSize(11);
    // Like dots and lines, text is drawn without smoothing: the canvas is
    // one colour on white, and a mark written twice looks as written once.
    m_font.setStyleStrategy(QFont::NoAntialias);
    ClearPlot();
}

void PlotSurface::ClearPlot()
{
    m_image.fill(Qt::white);
}

void PlotSurface::drawPicture(const QImage& picture)
{
    QPainter painter(&m_image);
    painter.drawImage(QPointF(0, 0), picture);
}

void PlotSurface::PlotDot(double x, double y)
{
    DotRun run(*this);
    run.add(x, y);
}

void PlotSurface::PlotLine(double x1, double y1, double x2, double y2)
{
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
    PixelPoint a = m_map.toPixel(x1, y1);
    PixelPoint b = m_map.toPixel(x2, y2);
    if (!isSafe(a.x) || !isSafe(a.y) || !isSafe(b.x) || !isSafe(b.y)) {
        const long double w = m_map.width();
        const long double h = m_map.height();
        const long double across = w / (WorldMap::kRight - WorldMap::kLeft);
        const long double down = h / (WorldMap::kTop - WorldMap::kBottom);
        long double ax = (static_cast<long double>(x1) - WorldMap::kLeft) * across;
        long double ay = (WorldMap::kTop - static_cast<long double>(y1)) * down;
        long double bx = (static_cast<long double>(x2) - WorldMap::kLeft) * across;
        long double by = (WorldMap::kTop - static_cast<long double>(y2)) * down;
        const long double margin = kPenWidth;
        if (!clipSegment(ax, ay, bx, by, -margin, w + margin, -margin, h + margin))
            return;
        a = {static_cast<double>(ax), static_cast<double>(ay)};
        b = {static_cast<double>(bx), static_cast<double>(by)};
    }
    QPainter painter(&m_image);
    painter.setPen(QPen(m_foreground, kPenWidth, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(QPointF(a.x, a.y), QPointF(b.x, b.y));
}

void PlotSurface::PlotCircle(double x, double y, double r)
{
    const PixelPoint c = m_map.toPixel(x, y);
    const double radius = std::abs(m_map.toPixelLength(r));
    if (!isSafe(c.x) || !isSafe(c.y) || !(radius < kSafeRange))
        return;
    const double reach = radius + kPenWidth;
    if (c.x + reach < 0 || c.x - reach > m_map.width() || c.y + reach < 0
        || c.y - reach > m_map.height())
        return;
    QPainter painter(&m_image);
    painter.setPen(QPen(m_foreground, kPenWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(c.x, c.y), radius, radius);
}

void PlotSurface::PlotText(long long n)
{
    const PixelPoint p = m_map.toPixel(m_currentX, m_currentY);
    // Text runs to the right of and below its anchor: an anchor on or past
    // the right or bottom edge shows nothing.
    if (!isSafe(p.x) || !isSafe(p.y) || p.x >= m_map.width() || p.y >= m_map.height())
        return;
    const QString text = (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n);
    QPainter painter(&m_image);
    painter.setPen(m_foreground);
    painter.setFont(m_font);
    painter.drawText(QPointF(p.x, p.y + QFontMetricsF(m_font).ascent()), text);
}

// A dot is a square of the pen width, 3 logical pixels, that is
// size = round(3 * ratio) device pixels, around its centre (cx, cy) in
// device pixels. It covers the pixels whose centres lie inside it, its left
// and top edges excluded: its first column is floor(cx - size / 2 + 0.5),
// and likewise its first row.
PlotSurface::DotRun::DotRun(PlotSurface& surface)
    : m_surface(surface)
    , m_bits(surface.m_image.bits())
    , m_stride(surface.m_image.bytesPerLine())
    , m_color(surface.m_foreground.rgb())
    , m_scale(surface.m_image.devicePixelRatio())
    , m_size(std::max(1, qRound(kPenWidth * surface.m_image.devicePixelRatio())))
    , m_half(m_size / 2.0)
{
}

PlotSurface::DotRun::~DotRun()
{
    if (m_any) {
        m_surface.m_currentX = m_x;
        m_surface.m_currentY = m_y;
    }
}

void PlotSurface::DotRun::add(const double* xs, const double* ys, int count)
{
    if (count <= 0)
        return;
    m_x = xs[count - 1];
    m_y = ys[count - 1];
    m_any = true;

    // The mapping as one multiplication per axis: it may put a dot's edge
    // one pixel over from toPixel's where the exact value falls right on a
    // pixel boundary, but every dot is drawn by this code, by one rule.
    // Corners beyond lowest and highest are off the picture, yet well
    // inside int.
    const Corners geometry{
        m_surface.m_map.toPixelLength(1) * m_scale,
        m_surface.m_map.height() / (WorldMap::kTop - WorldMap::kBottom) * m_scale,
        m_half,
        -2.0 * m_size,
        m_surface.m_image.width() + 1.0,
        m_surface.m_image.height() + 1.0,
    };

    while (count > 0) {
        const int n = std::min(count, kBatch);
        std::uint64_t keys[kBatch];
        dotCorners(xs, ys, n, geometry, keys);
        std::uint64_t last = m_last;
        for (int i = 0; i < n; ++i) {
            if (keys[i] != last) {
                last = keys[i];
                stamp(static_cast<int>(last >> 32) - kShift,
                      static_cast<int>(last & 0xffffffff) - kShift);
            }
        }
        m_last = last;
        xs += n;
        ys += n;
        count -= n;
    }
}

void PlotSurface::DotRun::stamp(int left, int top)
{
    const int x0 = std::max(left, 0);
    const int y0 = std::max(top, 0);
    const int x1 = std::min(left + m_size, m_surface.m_image.width());
    const int y1 = std::min(top + m_size, m_surface.m_image.height());
    if (x0 >= x1)
        return;
    for (int row = y0; row < y1; ++row) {
        auto* line = reinterpret_cast<QRgb*>(m_bits + row * m_stride);
        std::fill(line + x0, line + x1, m_color);
    }
}

} // namespace ballistics
