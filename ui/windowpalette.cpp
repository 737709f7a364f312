// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windowpalette.h"

namespace ballistics {

// Builds the palette from a constant table with one row per colour role, each row filling all
// three colour groups for its role.
QPalette windowPalette()
{
    struct Entry {
        QPalette::ColorRole role;
        QRgb normal; ///< active and inactive
        QRgb disabled;
    };
    // Qt's own light colours, as Fusion shows them on a desktop without a
    // colour scheme, with the window's grey in place of its window colour.
    static constexpr Entry entries[] = {
        {QPalette::Window, 0xffc0c0c0, 0xffc0c0c0},
        {QPalette::WindowText, 0xff000000, 0xffbebebe},
        {QPalette::Base, 0xffffffff, 0xffefefef},
        {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
        {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
        {QPalette::ToolTipText, 0xff000000, 0xff000000},
        {QPalette::PlaceholderText, 0x80000000, 0x80000000},
        {QPalette::Text, 0xff000000, 0xffbebebe},
        {QPalette::Button, 0xffefefef, 0xffefefef},
        {QPalette::ButtonText, 0xff000000, 0xffbebebe},
        {QPalette::BrightText, 0xffffffff, 0xffffffff},
        {QPalette::Light, 0xffffffff, 0xffffffff},
        {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
        {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
        {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
        {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
        {QPalette::Highlight, 0xff308cc6, 0xff919191},
        {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
        {QPalette::Link, 0xff0000ff, 0xff0000ff},
        {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        {QPalette::Accent, 0xff308cc6, 0xff919191},
#endif
    };
    // Any role without a row in the table keeps the colour that a default-constructed palette
    // gives it.
    QPalette palette;
    for (const Entry& entry : entries) {
        // fromRgba keeps the alpha byte, which QColor's plain QRgb constructor ignores:
        // placeholder text, 0x80000000, stays black at alpha 128 instead of turning opaque.
        const QColor normal = QColor::fromRgba(entry.normal);
        palette.setColor(QPalette::Active, entry.role, normal);
        // Inactive repeats active, so colours don't shift when the window loses focus.
        palette.setColor(QPalette::Inactive, entry.role, normal);
        // Disabled has its own column: window text goes from black to 0xffbebebe, grey 190, while
        // the window role stays at grey 192 in both.
        palette.setColor(QPalette::Disabled, entry.role, QColor::fromRgba(entry.disabled));
    }
    return palette;
}

} // namespace ballistics
