// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas pic1: shows its picture and keeps it when covered.
#pragma once

#include "plotsurface.h"

#include <QWidget>

#include <memory>

namespace ballistics {

/// A sunken 2-pixel border, as on a classic picture box, around a drawing
/// area of (width - 4) x (height - 4) pixels: W and H of the world window's
/// mapping. The picture lives in a backing image at the screen's device
/// pixel ratio; painting only copies it.
class Canvas : public QWidget {
    Q_OBJECT

public:
    static constexpr int kBorder = 2;

    explicit Canvas(QWidget* parent = nullptr);

    /// The picture, to draw on; the widget repaints after the current event.
    PlotSurface& plot();
    const PlotSurface& picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Makes the backing image match the widget's size and pixel ratio,
    // keeping what was drawn at the same logical places.
    void fitSurface();

    std::unique_ptr<PlotSurface> m_surface;
};

} // namespace ballistics
