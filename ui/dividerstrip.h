// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A divider strip: a label that draws a thin line or a blank panel. It
// shows only its background; its placeholder caption is never drawn, and
// it is no part of the window's accessible tree (WindowAccessible).
#pragma once

#include <QLabel>

namespace ballistics {

class DividerStrip : public QLabel {
    Q_OBJECT

public:
    explicit DividerStrip(const QString& text, QWidget* parent = nullptr);

protected:
    /// Draws nothing over the background fill: the caption is a placeholder
    /// that must not show, even where a fractional pixel ratio makes the
    /// strip wide enough for a sliver of its first letter.
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ballistics
