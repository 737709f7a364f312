// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture saved and printed, each platform's way:
//   pictureexport.cpp: Qt's file and print dialogs, on Linux and on
//                            Windows, where Qt shows Windows' own
//   pictureexport_wasm.cpp: the browser's download and print, since the
//                           page can write no file and reach no printer
#pragma once

class QImage;
class QWidget;

namespace ballistics {

class PlotSurface;

/// Lists the canvas's actions (copy, save, print) in its context menu.
void offerPictureCommands(QWidget* canvas);

/// Asks in the file dialog where to save the picture as PNG, and saves it;
/// a file that cannot be written is reported, and nothing else happens.
/// In the browser: hands the PNG file to the browser, which downloads it
/// as it does any file.
void savePicture(QWidget* parent, const QImage& picture);

/// Asks for a printer in the print dialog and prints the picture, drawn
/// anew at the printer's resolution; says so when it could not, and when
/// no printer is installed where the dialog would have nowhere to print
/// (printTargetAvailable()). In the
/// browser: the browser's print dialog, for a page of the picture alone.
void printPicture(QWidget* parent, const PlotSurface& picture);

} // namespace ballistics
