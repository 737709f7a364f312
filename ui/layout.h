// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's controls as data: one row per control, in twips as the
// window was designed (15 twips to a pixel at 96 dots per inch). The window
// builds itself from this table.
#pragma once

#include <span>

namespace ballistics {

enum class ControlKind {
    TextField, ///< single line, centred, editable
    Button,
    Canvas,
    Label, ///< a caption
    Strip, ///< a divider strip: a label that is never announced or read
};

enum class FontId {
    Window,     ///< "MS Sans Serif" 9.75 pt, the window's own font
    Sans8_25,   ///< "MS Sans Serif" 8.25 pt
    Sans12,     ///< "MS Sans Serif" 12 pt
    Sans13_5,   ///< "MS Sans Serif" 13.5 pt
    Serif21_75, ///< "Times New Roman" 21.75 pt
};

enum class Background {
    Default, ///< the platform's colour for the kind of control
    White,
    HighlightText, ///< the platform's highlighted-text colour
};

struct ControlRow {
    const char* name; ///< object name, UTF-8
    ControlKind kind;
    int left;
    int top;
    int width;
    int height;
    FontId font;
    const char* text; ///< caption, UTF-8; nullptr for none
    bool centred;     ///< labels only: centred rather than left-aligned
    Background background;
    int tabIndex;                         ///< focus order; -1 for controls that take no focus
    const char* accessibleName = nullptr; ///< for assistive technology, UTF-8
};

struct FontFace {
    const char* family; ///< a metric-compatible stand-in with Cyrillic
    int pixelSize;      ///< points * 96 / 72
};

inline constexpr int kClientWidthTwips = 13125;
inline constexpr int kClientHeightTwips = 8865;

/// Every control of the window, in creation order.
std::span<const ControlRow> WindowLayout();

/// The installed face and pixel size that stand in for a design font.
FontFace FontOf(FontId font);

/// Twips to whole pixels at 96 dots per inch, rounded to the nearest.
int TwipsToPixels(int twips);

} // namespace ballistics
