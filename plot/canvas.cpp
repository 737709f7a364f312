// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas.h"

#include <QEvent>
#include <QPainter>

namespace ballistics {

Canvas::Canvas(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    fitSurface();
}

QSize Canvas::drawingArea(const QSize& size)
{
    return size.shrunkBy(QMargins(kBorder, kBorder, kBorder, kBorder));
}

void Canvas::setBackground(const QColor& color)
{
    m_background = color;
    m_surface->setBackground(color);
    m_surface->ClearPlot();
    update();
}

PlotSurface& Canvas::beginDrawing()
{
    fitSurface();
    update();
    return *m_surface;
}

const PlotSurface& Canvas::surface() const
{
    return *m_surface;
}

void Canvas::fitSurface()
{
    const QSize area = drawingArea(size()).expandedTo(QSize(1, 1));
    const qreal ratio = devicePixelRatioF();
    if (m_surface && m_surface->map().width() == area.width()
        && m_surface->map().height() == area.height() && m_surface->devicePixelRatio() == ratio)
        return;
    auto surface = std::make_unique<PlotSurface>(area.width(), area.height(), ratio);
    dressSurface(*surface);
    surface->ClearPlot();
    if (m_surface)
        m_surface->replay(*surface);
    m_surface = std::move(surface);
}

void Canvas::dressSurface(PlotSurface& surface) const
{
    surface.setForeground(palette().color(QPalette::WindowText));
    surface.setBackground(m_background);
    surface.setTextFont(font());
}

void Canvas::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (m_surface
        && (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange))
        dressSurface(*m_surface);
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

void Canvas::paintEvent(QPaintEvent*)
{
    fitSurface();
    QPainter painter(this);
    const QPalette& colours = palette();
    if (hasFocus()) {
        // The canvas takes no keys, but it is in the tab order: show where
        // the focus is by a border in the highlight colour.
        painter.fillRect(rect(), colours.color(QPalette::Highlight));
    } else {
        // A sunken border of two rings, each a whole logical pixel wide,
        // filled as bands from the outside in: at any pixel ratio every
        // device pixel of the border is painted, where lines one device
        // pixel thin would leave gaps between the rings and the picture.
        const QRect outer = rect();
        const QRect inner = outer.adjusted(1, 1, -1, -1);
        painter.fillRect(outer, colours.color(QPalette::Light));
        painter.fillRect(QRect(outer.topLeft(), QSize(outer.width(), 1)),
                         colours.color(QPalette::Dark));
        painter.fillRect(QRect(outer.topLeft(), QSize(1, outer.height())),
                         colours.color(QPalette::Dark));
        painter.fillRect(inner, colours.color(QPalette::Midlight));
        painter.fillRect(QRect(inner.topLeft(), QSize(inner.width(), 1)),
                         colours.color(QPalette::Shadow));
        painter.fillRect(QRect(inner.topLeft(), QSize(1, inner.height())),
                         colours.color(QPalette::Shadow));
    }
    painter.drawImage(QPointF(kBorder, kBorder), m_surface->image());
}

} // namespace ballistics
