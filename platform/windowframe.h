// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame a window is to get, before the window system has told it:
//   windowframe.cpp: a desktop's window manager's title bar, on
//                          Linux and on Windows
//   windowframe_wasm.cpp: none, as the page is the window's place
#pragma once

namespace ballistics {

/// The height in logical pixels of the title bar that a window not yet
/// framed (or on a display with no window manager) counts on.
int expectedTitleBarHeight();

} // namespace ballistics
