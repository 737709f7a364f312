// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/canvasaccessible.h"

#include <QWidget>

namespace ballistics {

// Gives the canvas's rectangle on the screen, cut to its parent's area and worked out anew from
// both widgets at each call.
CanvasAccessible::CanvasAccessible(QWidget* canvas)
    : QAccessibleWidget(canvas)
{
}

QRect CanvasAccessible::rect() const
{
    const QWidget* canvas = widget();
    const QWidget* form = canvas->parentWidget();
    if (!form || !canvas->isVisible())
        return QAccessibleWidget::rect();
    // Both rectangles are in the parent's coordinates, so the parent maps the result.
    const QRect shown = canvas->geometry() & form->rect();
    return {form->mapToGlobal(shown.topLeft()), shown.size()};
}

} // namespace ballistics
