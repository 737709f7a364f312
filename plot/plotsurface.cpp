// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/plotsurface.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace ballistics {

namespace {

// Pixel coordinates within this distance of the picture are handed to
// QPainter; circles and texts beyond it are left out, so that the paint
// engine never meets a coordinate that would overflow its integers.
constexpr double kSafeRange = 1e6;

bool isSafe(double v)
{
    return v > -kSafeRange && v < kSafeRange;
}

// An end at infinity, as the farthest point on its side.
double farPoint(double v)
{
    return std::isinf(v) ? std::copysign(std::numeric_limits<double>::max(), v) : v;
}

// Cohen-Sutherland clip of a segment in world coordinates to the world
// window grown by its own width and height on every side: what is left
// maps to pixels well inside the paint engine's range, and no clipped end
// comes near the visible window. The arithmetic is in extended precision
// so that no difference of two doubles overflows. A clipped end is put
// exactly on the edge it crosses, so lines along an axis, such as the
// targets, stay exact however far their ends lie. False when nothing of
// the segment is inside.
bool clipToReach(double& x1, double& y1, double& x2, double& y2)
{
    constexpr long double across = WorldMap::kRight - WorldMap::kLeft;
    constexpr long double down = WorldMap::kTop - WorldMap::kBottom;
    constexpr long double xlo = WorldMap::kLeft - across;
    constexpr long double xhi = WorldMap::kRight + across;
    constexpr long double ylo = WorldMap::kBottom - down;
    constexpr long double yhi = WorldMap::kTop + down;
    enum { Left = 1, Right = 2, Below = 4, Above = 8 };
    auto code = [&](long double x, long double y) {
        return (x < xlo ? Left : x > xhi ? Right : 0) | (y < ylo ? Below : y > yhi ? Above : 0);
    };
    long double ax = x1, ay = y1, bx = x2, by = y2;
    int ca = code(ax, ay);
    int cb = code(bx, by);
    while (ca | cb) {
        if (ca & cb)
            return false;
        const int out = ca ? ca : cb;
        long double x = 0;
        long double y = 0;
        if (out & (Below | Above)) {
            y = out & Below ? ylo : yhi;
            x = ax + (bx - ax) * ((y - ay) / (by - ay));
        } else {
            x = out & Left ? xlo : xhi;
            y = ay + (by - ay) * ((x - ax) / (bx - ax));
        }
        if (out == ca) {
            ax = x;
            ay = y;
            ca = code(ax, ay);
        } else {
            bx = x;
            by = y;
            cb = code(bx, by);
        }
    }
    x1 = double(ax);
    y1 = double(ay);
    x2 = double(bx);
    y2 = double(by);
    return true;
}

// What a batch of dots needs to find its device pixels.
struct DotPlacement {
    WorldMap map;
    double ratio;  // device pixels per logical pixel
    double half;   // half a dot, in device pixels
    double lowest; // the corner clamps, off the picture yet well inside int
    double highestX;
    double highestY;
};

// A dot's first column and row before rounding down, in device pixels: the
// device point of the one mapping, less half a dot, plus the half pixel to
// the first pixel centre inside it. The clamps turn NaN and every far value
// into a whole number off the picture, yet well inside int.
struct Corner {
    double column;
    double row;
};

inline Corner cornerOf(const DotPlacement& at, double x, double y)
{
    const PixelPoint p = at.map.toPixel(x, y);
    // At ratio 1 the product is the logical point itself, to the bit; the
    // compiler takes the test out of the loops and keeps a copy of each
    // without the multiplication.
    const double dx = at.ratio == 1 ? p.x : p.x * at.ratio;
    const double dy = at.ratio == 1 ? p.y : p.y * at.ratio;
    double left = dx - at.half;
    double top = dy - at.half;
    left = left > at.lowest ? left : at.lowest;
    left = left < at.highestX ? left : at.highestX;
    top = top > at.lowest ? top : at.lowest;
    top = top < at.highestY ? top : at.highestY;
    return {left + 0.5, top + 0.5};
}

// floor(v) for v well inside int, without a branch or a library call, so
// that the loop below stays vectorised: truncation, one less where it
// rounded up.
inline int floorToInt(double v)
{
    const int truncated = static_cast<int>(v);
    return truncated - (static_cast<double>(truncated) > v ? 1 : 0);
}

// The top-left corners of a batch of dots: the first column and row whose
// pixel centres lie inside each dot. Independent per point and free of
// branches, so the compiler works on several at once.
BALLISTICS_VECTOR_CLONES void dotCorners(const double* xs, const double* ys, int n,
                                         const DotPlacement& at, int* columns, int* rows)
{
    for (int i = 0; i < n; ++i) {
        const Corner c = cornerOf(at, xs[i], ys[i]);
        columns[i] = floorToInt(c.column);
        rows[i] = floorToInt(c.row);
    }
}

// The same corners by truncation alone, which is the floor of every value
// from 1 up: a path spends most of its dots inside the picture, away from
// its top and left edges, and truncation spares the conversion back to
// double and the comparison that the floor costs. Returns the least
// corner; where it is 0 or less, some corners may be one too far right or
// down, and the batch needs dotCorners.
BALLISTICS_VECTOR_CLONES int truncatedCorners(const double* xs, const double* ys, int n,
                                              const DotPlacement& at, int* columns, int* rows)
{
    int least = std::numeric_limits<int>::max();
    for (int i = 0; i < n; ++i) {
        const Corner c = cornerOf(at, xs[i], ys[i]);
        columns[i] = static_cast<int>(c.column);
        rows[i] = static_cast<int>(c.row);
        least = std::min(least, std::min(columns[i], rows[i]));
    }
    return least;
}

// moved[i] = 1 where the dot i covers other pixels than the one before it,
// the first compared with the last dot of the batch before.
BALLISTICS_VECTOR_CLONES void markMoves(const int* columns, const int* rows, int n,
                                        int columnBefore, int rowBefore, std::uint8_t* moved)
{
    moved[0] = columns[0] != columnBefore || rows[0] != rowBefore;
    for (int i = 1; i < n; ++i)
        moved[i] = (columns[i] != columns[i - 1]) | (rows[i] != rows[i - 1]);
}

} // namespace

PlotSurface::PlotSurface(int width, int height, qreal devicePixelRatio)
    : m_image(QSize(qRound(width * devicePixelRatio), qRound(height * devicePixelRatio)),
              QImage::Format_RGB32)
    , m_map(width, height)
{
    m_image.setDevicePixelRatio(devicePixelRatio);
    setTextFont(m_font);
    ClearPlot();
}

PlotSurface PlotSurface::redrawnAt(qreal devicePixelRatio) const
{
    PlotSurface sheet(int(m_map.width()), int(m_map.height()), devicePixelRatio);
    sheet.setForeground(m_foreground);
    sheet.setBackground(m_background);
    sheet.setTextFont(m_font);
    sheet.ClearPlot();
    replay(sheet);
    return sheet;
}

void PlotSurface::setTextFont(const QFont& font)
{
    m_font = font;
    m_font.setStyleStrategy(QFont::NoAntialias);
    // Light hinting, as Debian's font configuration gives by default, named
    // here so that the glyphs come out the same where no font
    // configuration is asked (the browser's toolkit hints none by default).
    m_font.setHintingPreference(QFont::PreferVerticalHinting);
}

void PlotSurface::ClearPlot()
{
    m_image.fill(m_background);
    m_record.clear();
}

void PlotSurface::PlotDot(double x, double y)
{
    m_record.emplace_back(Dot{x, y});
    DotRun run(*this);
    run.add(x, y);
}

void PlotSurface::PlotLine(double x1, double y1, double x2, double y2)
{
    m_record.emplace_back(Line{x1, y1, x2, y2});
    if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2))
        return;
    x1 = farPoint(x1);
    y1 = farPoint(y1);
    x2 = farPoint(x2);
    y2 = farPoint(y2);
    if (!clipToReach(x1, y1, x2, y2))
        return;
    const PixelPoint a = m_map.toPixel(x1, y1);
    const PixelPoint b = m_map.toPixel(x2, y2);
    QPainter painter(&m_image);
    painter.setPen(QPen(m_foreground, kPenWidth, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(QPointF(a.x, a.y), QPointF(b.x, b.y));
}

void PlotSurface::PlotCircle(double x, double y, double r)
{
    m_record.emplace_back(Circle{x, y, r});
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
    m_record.emplace_back(Text{m_currentX, m_currentY, n});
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

void PlotSurface::drawRun(DotSource source)
{
    {
        DotRun run(*this);
        source(run);
    }
    m_record.emplace_back(Run{std::move(source)});
}

void PlotSurface::replay(PlotSurface& onto) const
{
    Q_ASSERT(&onto != this);
    for (const Operation& operation : m_record) {
        if (const auto* dot = std::get_if<Dot>(&operation)) {
            onto.PlotDot(dot->x, dot->y);
        } else if (const auto* line = std::get_if<Line>(&operation)) {
            onto.PlotLine(line->x1, line->y1, line->x2, line->y2);
        } else if (const auto* circle = std::get_if<Circle>(&operation)) {
            onto.PlotCircle(circle->x, circle->y, circle->r);
        } else if (const auto* text = std::get_if<Text>(&operation)) {
            onto.m_currentX = text->x;
            onto.m_currentY = text->y;
            onto.PlotText(text->n);
        } else if (const auto* run = std::get_if<Run>(&operation)) {
            onto.drawRun(run->source);
        }
    }
}

PlotSurface::DotRun::DotRun(PlotSurface& surface)
    : m_surface(surface)
    , m_bits(surface.m_image.bits())
    , m_stride(surface.m_image.bytesPerLine())
    , m_color(surface.m_foreground.rgb())
    , m_width(surface.m_image.width())
    , m_height(surface.m_image.height())
    , m_size(std::max(1, qRound(kPenWidth * surface.m_image.devicePixelRatio())))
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

    const QImage& image = m_surface.m_image;
    const double lowest = -2.0 * m_size;
    const DotPlacement placement{m_surface.m_map, image.devicePixelRatio(), m_size / 2.0,
                                 lowest,          image.width() + 1.0,      image.height() + 1.0};
    while (count > 0) {
        const int n = std::min(count, kBatch);
        int columns[kBatch];
        int rows[kBatch];
        // Truncation is the floor of every corner from 1 up; a batch with a
        // corner below that, at the top or left edge or beyond, is worked
        // out again with the floor itself.
        if (truncatedCorners(xs, ys, n, placement, columns, rows) <= 0)
            dotCorners(xs, ys, n, placement, columns, rows);
        // Most dots of a path cover the pixels of the one before: mark the
        // ones that move, eight to a word, and stamp only those.
        alignas(8) std::uint8_t moved[kBatch + 8];
        markMoves(columns, rows, n, m_lastColumn, m_lastRow, moved);
        // The word of the last dot reads up to seven bytes past it.
        std::memset(moved + n, 0, 8);
        for (int i = 0; i < n; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, moved + i, sizeof word);
            while (word) {
                const int at = i + std::countr_zero(word) / 8;
                stamp(columns[at], rows[at]);
                word &= word - 1;
            }
        }
        m_lastColumn = columns[n - 1];
        m_lastRow = rows[n - 1];
        xs += n;
        ys += n;
        count -= n;
    }
}

void PlotSurface::DotRun::stamp(int left, int top)
{
    const int x0 = std::max(left, 0);
    const int y0 = std::max(top, 0);
    const int x1 = std::min(left + m_size, m_width);
    const int y1 = std::min(top + m_size, m_height);
    if (x0 >= x1)
        return;
    // The colour and the length of a row set up once for all rows: the
    // rows are a few pixels long, and a fill per row spent more on its
    // set-up than on the pixels.
    const QRgb color = m_color;
    uchar* line = m_bits + y0 * m_stride + x0 * qsizetype(sizeof(QRgb));
    for (int row = y0; row < y1; ++row, line += m_stride) {
        auto* pixels = reinterpret_cast<QRgb*>(line);
        for (int x = 0; x < x1 - x0; ++x)
            pixels[x] = color;
    }
}

} // namespace ballistics
