// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/browserextras.h"

namespace ballistics {

// The system's font configuration finds the installed faces.
void addEmbeddedFonts() { }

// The desktop's input methods serve the toolkit themselves.
void serveTouchKeyboard(QWidget*) { }

// The desktop's toolkit writes the clipboard only when it copies.
void keepClipboardUnlessCopied() { }

// The desktop's screen readers hear the toolkit's own accessibility.
void announceInPage(const QString&) { }

// A desktop's window keeps its size; the screen does not change it.
void fitToScreen(QWidget*) { }

} // namespace ballistics
