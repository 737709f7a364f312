// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas.h"

#include <QPainter>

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
