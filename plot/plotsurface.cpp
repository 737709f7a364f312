#include "plotsurface.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace ballistics {

namespace {

// Pixel coordinates within this distance of the picture are handed to
// QPainter as they are; beyond it lines are clipped first and circles and
// texts are left out, so the paint engine never meets a coordinate that
// would overflow its integers.
constexpr double kSafeRange = 1e6;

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
        long double ax = (static_cast<long double>(x1) - WorldMap::kLeft) * w / 40;
        long double ay = (WorldMap::kTop - static_cast<long double>(y1)) * h / 15;
        long double bx = (static_cast<long double>(x2) - WorldMap::kLeft) * w / 40;
        long double by = (WorldMap::kTop - static_cast<long double>(y2)) * h / 15;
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

PlotSurface::DotRun::DotRun(PlotSurface& surface)
    : m_surface(surface)
    , m_bits(surface.m_image.bits())
    , m_stride(surface.m_image.bytesPerLine())
    , m_color(surface.m_foreground.rgb())
    , m_scaleX(surface.m_image.devicePixelRatio())
    , m_scaleY(surface.m_image.devicePixelRatio())
    , m_half(kPenWidth * surface.m_image.devicePixelRatio() / 2)
    , m_limitX(surface.m_image.width())
    , m_limitY(surface.m_image.height())
{
}

PlotSurface::DotRun::~DotRun()
{
    if (m_any) {
        m_surface.m_currentX = m_x;
        m_surface.m_currentY = m_y;
    }
}

void PlotSurface::DotRun::add(double x, double y)
{
    m_x = x;
    m_y = y;
    m_any = true;

    const PixelPoint p = m_surface.m_map.toPixel(x, y);
    const double cx = p.x * m_scaleX;
    const double cy = p.y * m_scaleY;
    // A dot is the square of the pen width around its centre, in device
    // pixels; it covers the pixels whose centres lie inside it. The test is
    // written so that NaN fails it too.
    if (!(cx + m_half > 0 && cx - m_half < m_limitX + 1 && cy + m_half > 0
          && cy - m_half < m_limitY + 1))
        return;
    const int x0 = static_cast<int>(std::ceil(cx - m_half - 0.5));
    const int x1 = static_cast<int>(std::ceil(cx + m_half - 0.5));
    const int y0 = static_cast<int>(std::ceil(cy - m_half - 0.5));
    const int y1 = static_cast<int>(std::ceil(cy + m_half - 0.5));
    if (x0 == m_last[0] && y0 == m_last[1] && x1 == m_last[2] && y1 == m_last[3])
        return;
    m_last[0] = x0;
    m_last[1] = y0;
    m_last[2] = x1;
    m_last[3] = y1;

    const int left = std::max(x0, 0);
    const int right = std::min(x1, static_cast<int>(m_limitX));
    const int top = std::max(y0, 0);
    const int bottom = std::min(y1, static_cast<int>(m_limitY));
    for (int row = top; row < bottom; ++row) {
        auto* line = reinterpret_cast<QRgb*>(m_bits + row * m_stride);
        for (int col = left; col < right; ++col)
            line[col] = m_color;
    }
}

} // namespace ballistics
