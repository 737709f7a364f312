// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas pic1: shows its picture, keeps it when covered, and hands it
// out: to the clipboard, to a file and to a printer.
#pragma once

#include "plotsurface.h"

#include <QWidget>

#include <memory>

class QPrinter;

namespace ballistics {

/// A sunken 2-pixel border, as on a classic picture box, around the
/// drawing area, whose size is W and H of the world window's mapping. The
/// picture lives in a PlotSurface, a backing image at the screen's device
/// pixel ratio (times the window's zoom): the commands draw on it, and painting only copies it.
/// Texts are drawn in the widget's font, everything in the palette's
/// window-text colour. Its context menu, and the standard keys while it
/// has the focus, copy, save and print the picture; nothing else of the
/// program writes anywhere. Saving and printing are each platform's:
/// pictureout_desktop.cpp with Qt's dialogs, pictureout_wasm.cpp through
/// the browser.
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

    /// The picture on one page of the printer, as large as the page's
    /// printable area takes it and centred across it, drawn anew from
    /// what was drawn at the printer's resolution, held between 300 and
    /// 600 dots per inch, and handed to it uncompressed. False when the
    /// printer could not print it. (On a desktop; the browser has no
    /// printers of Qt's.)
    bool print(QPrinter& printer) const;

public slots:
    /// Puts the picture on the clipboard as an image: the very pixels the
    /// canvas shows, at the screen's pixel ratio.
    void copyPicture();
    /// Asks in the file dialog where to save the picture as PNG, and saves
    /// it; a file that cannot be written is reported, and nothing else
    /// happens. In the browser: hands the PNG file to the browser, which
    /// downloads it as it does any file.
    void savePicture();
    /// Asks for a printer in the print dialog and prints the picture; says
    /// so when it could not, and when no printer is installed where the
    /// dialog would have nowhere to print. In the browser: the browser's print dialog,
    /// for a page of the picture alone.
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
    // Lists the commands in the canvas's context menu.
    void offerCommandsInMenu();

    // The border's width in logical pixels, at the zoom.
    int border() const;

    std::unique_ptr<PlotSurface> m_surface;
    qreal m_zoom = 1.0;
    QColor m_background = Qt::white;
};

} // namespace ballistics
