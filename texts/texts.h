// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text the program shows, says or writes, but the captions, names
// and explanations of the window's controls, which are the layout table's
// (ui/layout.cpp), and the page's own messages (page.txt). Sentences are
// whole, their values put in with QString::arg: "%1" and on are the
// values, in the order the comment says. The window's texts are Russian;
// the lines the program writes on the command line are in the user's
// language, English or Russian.
#pragma once

#include "texts/language.h"

#include <QString>

namespace ballistics::texts {

/// The window's title.
QString title();

/// The verdicts of a throw against a target.
QString verdictShort();
QString verdictOver();
QString verdictHit();

/// The canvas's commands, in its context menu.
QString copyPicture();
QString savePicture();
QString printPicture();

/// The picture saved: the save dialog's title, its file type, the names it
/// offers (%1: 2, 3...), and what it says when the file cannot be written
/// (%1: the file).
QString saveTitle();
QString pictureFileType();
QString pictureFileName();
QString numberedPictureFileName();
QString saveFailed();
/// The picture printed: the document's name, the title of a message about
/// printing, and that the printer could not print it.
QString printDocument();
QString printTitle();
QString printFailed();
/// Printing where no printer is installed and the print dialog would have
/// nowhere to print.
QString noPrinter();

/// The window's zoom, in the canvas's context menu.
QString zoomIn();
QString zoomOut();
QString zoomReset();

/// What a screen reader hears. A value the command has none of.
QString noValue();
/// A number read or drawn with that is infinite, as it reads after "от"
/// and "до".
QString infinity();
QString minusInfinity();
/// A field's text with its unit (%1 text, %2 unit): "40 м".
QString withUnit();
/// A result with its value (%1 name, %2 the value with its unit), or with
/// none (%1 name): "X max 40 м", "X max — нет значения".
QString namedResult();
QString namedNoResult();
/// The names of the throw's results: the range and the peak height.
QString rangeName();
QString peakName();
QString metres();
QString degrees();
/// After "Бросок" (%1 X max, %2 Y max as named results; %3, %4 the
/// verdicts for the horizontal and the vertical target).
QString throwResults();
/// After "Попасть по точке" (%1, %2: the two angles with their unit).
QString angles();
/// After "Попасть по точке", when no angle takes the throw through the point.
QString outOfReach();
/// After "Показать точку" (%1 where the point is, %2 where its circle is).
QString pointMarked();
/// Where a point is (%1 X, %2 Y).
QString pointAt();
/// The point's circle around it, or out of the window.
QString circleAround();
QString circleOutside();

/// The canvas's description. Nothing drawn.
QString emptyPicture();
/// A frame's axes (%1 its name, %2 and %3 how far they reach, %4 and %5
/// how high).
QString frameAxes();
QString throwFrame();
QString pointFrame();
/// The throw's path and targets (%1 the axes, %2 where it lands and %3 its
/// peak, with units; %4 and %5 the horizontal target's ends, %6 the
/// vertical target's distance, %7 and %8 its ends).
QString throwPicture();
/// The point frame and the point (%1 the axes, %2 the point marked).
QString pointPicture();
/// The two paths through the point (%1 the axes, %2 where the point is,
/// %3 and %4 the angles with their unit, %5 where its circle is).
QString anglesPicture();
/// The point out of reach (%1 the point's picture, %2 that it is out of
/// reach).
QString outOfReachPicture();

/// The program's lines on the command line, each ending in a new line.
/// The help (%1 the window's title).
QString usage(Language language);
/// The version and the licence (%1 the version).
QString version(Language language);
/// An argument that neither the program nor the toolkit takes, an option
/// or any other (%1 the argument).
QString unknownOption(Language language);
QString unexpectedArgument(Language language);

/// Why the window cannot open, one line (%1 the reasons, one for each
/// platform the toolkit tried, between "; ").
QString noWindow();
/// No platform named its failure.
QString noDisplay(Language language);
/// The toolkit has no plugin of the platform (%1 its name).
QString noPlatformPlugin(Language language);
/// The X display: none named, or the one named (%1) cannot be opened.
QString noXDisplayNamed(Language language);
QString noXDisplay(Language language);
/// The Wayland display (%1) cannot be opened.
QString noWaylandDisplay(Language language);
/// Another platform of the toolkit (%1) cannot start.
QString noPlatform(Language language);

} // namespace ballistics::texts
