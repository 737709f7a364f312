// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window needs beyond the toolkit on some platforms:
//   browserextras.cpp: nothing; the desktop has the faces installed
//                            (fonts-liberation2) and its own input methods
//                            and screen readers (Linux and Windows)
//   browserextras_wasm.cpp: the browser, whose page brings the faces inside
//                           the program, whose phones' keyboards need help,
//                           and whose screen readers hear the page, not
//                           the toolkit
#pragma once

class QString;
class QWidget;

namespace ballistics {

/// Makes the faces that fontFace() names known to the toolkit; the first
/// call does it, later calls find it done.
void addEmbeddedFonts();

/// Brings up the on-screen keyboard of a touch screen for the window's
/// fields when they are tapped, and keeps it up while the user types.
void serveTouchKeyboard(QWidget* window);

/// Leaves the system's clipboard as it was where a copy or a cut by the
/// keyboard copied nothing (an empty field, a field without a selection,
/// a button), as the desktop does.
void keepClipboardUnlessCopied();

/// Puts a sentence the window speaks into the page's live region, where a
/// screen reader in the browser reads it: once for each call, the same
/// sentence again included.
void announceInPage(const QString& sentence);

/// Keeps the window filling the place its screen gives it, at its own
/// size in logical pixels, when that place changes size: the browser's
/// page scales it anew as the browser's window is resized or the phone
/// turned.
void fitToScreen(QWidget* window);

} // namespace ballistics
