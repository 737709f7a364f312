// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas pic1 as assistive technology finds it on the screen.
#pragma once

#include <QAccessibleWidget>

namespace ballistics {

/// Tells the part of the canvas that the window shows: the layout lays
/// its lowest 2 pixels, its bottom border, past frm1's client area, which
/// cuts them off. Told the whole rectangle, a screen reader's or a
/// magnifier's focus would reach past the window, below a netbook's
/// screen where the window is scrolled to the canvas.
class CanvasAccessible : public QAccessibleWidget {
public:
    explicit CanvasAccessible(QWidget* canvas);

    QRect rect() const override;
};

} // namespace ballistics
