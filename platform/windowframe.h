// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame a window gets from the window system:
//   windowframe_linux.cpp: a desktop's window manager's title bar to count
//                          on, and the frame as Qt's frame margins tell it
//                          (the window manager's _NET_FRAME_EXTENTS on X11)
//   windowframe_windows.cpp: Windows' title bar, and the frame as Windows
//                          draws it, which Qt's margins do not tell
//   windowframe_wasm.cpp: none, as the page is the window's place
#pragma once

#include <cstdint>
#include <optional>

namespace ballistics {

/// The height in logical pixels of the title bar that a window not yet
/// framed (or on a display with no window manager) counts on.
int expectedTitleBarHeight();

/// The widths of a frame's four sides, in the window system's pixels.
struct FrameSides {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// The frame the window system draws around the shown top-level window
/// of that native handle (a QWindow's winId()), where it tells one that
/// Qt's frame margins leave out; none where Qt's margins are the frame.
std::optional<FrameSides> drawnFrame(std::uintptr_t window);

} // namespace ballistics
