// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's controls as data: one row per control, its place and size
// in twips (15 twips to a pixel at 96 dots per inch). The window builds
// itself from this table, and every other list of its controls or sizes is
// read off it.
#pragma once

#include "platform/fontface.h"

#include <QRect>

#include <span>
#include <vector>

namespace ballistics {

enum class ControlKind {
    InputField,  ///< single line, centred, editable; read by the commands
    OutputField, ///< the same, written by the commands and read by none
    Button,
    Canvas,
    Label, ///< a caption
    Strip, ///< a divider strip: a label that is no part of the accessible tree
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
    /// What the field means, UTF-8: its tooltip and its accessible
    /// description alike; nullptr for none.
    const char* help = nullptr;
};

inline constexpr int kClientWidthTwips = 13125;
inline constexpr int kClientHeightTwips = 8865;

/// Every control of the window, in creation order.
std::span<const ControlRow> windowLayout();

/// The names of the input fields, in the table's order: V0, A, S, L, X1,
/// H1, L1, then the point's X and Y.
std::vector<const char*> inputFieldNames();

/// Twips to whole pixels at 96 dots per inch, rounded to the nearest.
int twipsToPixels(int twips);

/// The row's place and size in pixels.
QRect pixelRect(const ControlRow& row);
/// The same at zoom times the size: place and size each rounded to the
/// nearest pixel, so that at 1 it is pixelRect(row).
QRect pixelRect(const ControlRow& row, qreal zoom);

/// The window's client area in pixels at that zoom.
QSize clientSize(qreal zoom = 1.0);

/// The canvas's drawing area in logical pixels: pic1 inside its border,
/// the W and H of its world window.
QSize drawingArea();

} // namespace ballistics
