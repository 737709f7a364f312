// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/canvas.h"

#include "platform/pictureexport.h"
#include "texts/texts.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>

namespace ballistics {

Canvas::Canvas(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    fitSurface();

    // The keys work while the canvas has the focus; elsewhere they are
    // the fields' own.
    const auto addCommand = [this](const QString& text, QKeySequence::StandardKey key,
                                   void (Canvas::*slot)()) {
        auto* action = new QAction(text, this);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
    };
    addCommand(texts::copyPicture(), QKeySequence::Copy, &Canvas::copyPicture);
    addCommand(texts::savePicture(), QKeySequence::Save, &Canvas::savePicture);
    addCommand(texts::printPicture(), QKeySequence::Print, &Canvas::printPicture);
    offerPictureCommands(this);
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

void Canvas::savePicture()
{
    fitSurface();
    ballistics::savePicture(this, pictureForFile());
}

void Canvas::printPicture()
{
    fitSurface();
    ballistics::printPicture(this, *m_surface);
}

void Canvas::copyPicture()
{
    fitSurface();
    QGuiApplication::clipboard()->setImage(m_surface->image());
}

QImage Canvas::pictureForFile() const
{
    // The file says how large the picture is on screen, so that a
    // document takes it in at that size whatever the pixel ratio.
    QImage image = m_surface->image();
    const int dotsPerMetre = qRound(96 * m_surface->devicePixelRatio() / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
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
