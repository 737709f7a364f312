#include "canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace ballistics {

Canvas::Canvas(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    fitSurface();
}

PlotSurface& Canvas::plot()
{
    fitSurface();
    update();
    return *m_surface;
}

const PlotSurface& Canvas::picture() const
{
    return *m_surface;
}

void Canvas::fitSurface()
{
    const int w = std::max(1, width() - 2 * kBorder);
    const int h = std::max(1, height() - 2 * kBorder);
    const qreal ratio = devicePixelRatioF();
    if (m_surface && m_surface->map().width() == w && m_surface->map().height() == h
        && m_surface->devicePixelRatio() == ratio)
        return;
    auto surface = std::make_unique<PlotSurface>(w, h, ratio);
    surface->setForeground(palette().color(QPalette::WindowText));
    if (m_surface)
        surface->drawPicture(m_surface->image());
    m_surface = std::move(surface);
}

void Canvas::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void Canvas::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void Canvas::paintEvent(QPaintEvent* event)
{
    fitSurface();
    QPainter painter(this);
    if (hasFocus()) {
        // The canvas takes no keys, but it is in the tab order: show where
        // the focus is by a border in the highlight colour.
        painter.fillRect(rect(), palette().color(QPalette::Highlight));
    } else {
        qDrawWinPanel(&painter, rect(), palette(), true);
    }
    painter.setClipRect(event->rect());
    painter.drawImage(QPointF(kBorder, kBorder), m_surface->image());
}

} // namespace ballistics
