// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas pic1: shows its picture, keeps it when covered, and hands it
// out: to the clipboard, to a file and to a printer.
#pragma once

#include "plot/plotsurface.h"

#include <QWidget>

#include <memory>

namespace ballistics {

/// A sunken 2-pixel border, as on a classic picture box, around the
/// drawing area, whose size is W and H of the world window's mapping. The
/// picture lives in a PlotSurface, a backing image at the screen's device
/// pixel ratio (times the window's zoom): the commands draw on it, and painting only copies it.
/// Texts are drawn in the widget's font, everything in the palette's
/// window-text colour. Its context menu, and the standard keys while it
/// has the focus, copy, save and print the picture; nothing else of the
/// program writes anywhere. Saving and printing are each platform's
/// (platform/pictureexport.h).
class Canvas : public QWidget {
    Q_OBJECT

public:
    static constexpr int kBorder = 2;

    explicit Canvas(QWidget* parent = nullptr);

    /// The drawing area inside the border of a canvas of the given size.
    static QSize drawingArea(const QSize& size);

    /// The canvas shown at zoom times its size: its size is set to that,
    /// its border and picture grow with it, and the picture keeps its
    /// drawing area, drawn anew at zoom times the screen's pixel ratio.
    void setZoom(qreal zoom);

    /// The colour of the blank canvas; clears the picture to it.
    void setBackground(const QColor& color);

    /// The surface fitted to the widget's size and pixel ratio, for a
    /// command to draw on; the canvas repaints when the event is done.
    PlotSurface& beginDrawing();
    /// What is drawn, for looking at.
    const PlotSurface& surface() const;

public slots:
    /// Puts the picture on the clipboard as an image: the very pixels the
    /// canvas shows, at the screen's pixel ratio.
    void copyPicture();
    /// Saves the picture as PNG where the user says (savePicture()).
    void savePicture();
    /// Prints the picture (printPicture()).
    void printPicture();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Makes the backing image match the widget's size and pixel ratio,
    // drawing what was drawn anew on it.
    void fitSurface();
    // Gives the surface the widget's font and colours.
    void dressSurface(PlotSurface& surface) const;
    // The picture as a file holds it.
    QImage pictureForFile() const;

    // The border's width in logical pixels, at the zoom.
    int border() const;

    std::unique_ptr<PlotSurface> m_surface;
    qreal m_zoom = 1.0;
    QColor m_background = Qt::white;
};

} // namespace ballistics
