// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's fonts and the installed faces that stand in for them:
//   fontface.cpp: the Liberation faces, of the metrics of Windows' own
//                       (Linux, and the browser, whose page brings them)
//   fontface_windows.cpp: "MS Sans Serif" and "Times New Roman" themselves
#pragma once

namespace ballistics {

enum class FontId {
    Window,     ///< "MS Sans Serif" 9.75 pt, the window's own font
    Sans8_25,   ///< "MS Sans Serif" 8.25 pt
    Sans12,     ///< "MS Sans Serif" 12 pt
    Sans13_5,   ///< "MS Sans Serif" 13.5 pt
    Serif21_75, ///< "Times New Roman" 21.75 pt
};

struct FontFace {
    const char* family; ///< an installed face with Cyrillic
    int pixelSize;      ///< points * 96 / 72
};

/// The installed face and pixel size that stand in for the font.
FontFace fontFace(FontId font);

} // namespace ballistics
