// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windowframe.h"

#include <windows.h>

#include <dwmapi.h>

namespace ballistics {

int expectedTitleBarHeight()
{
    // Windows 10 and 11, at 96 dots per inch.
    return 32;
}

std::optional<FrameSides> drawnFrame(std::uintptr_t window)
{
    // Qt leaves out of its frame margins the borders that Windows 10 and 11
    // keep invisible, for resizing; where they are drawn (with no
    // compositor, as under Wine, whose frames are Windows' classic ones)
    // they take room on the screen. The frame's visible bounds, as the
    // compositor tells them, or the whole window where there is none,
    // less the client area.
    const auto handle = reinterpret_cast<HWND>(window);
    // On another platform of Qt's (the tests' offscreen one) the handle
    // is a number of Qt's own, which may name some other window.
    DWORD process = 0;
    if (!IsWindow(handle) || !GetWindowThreadProcessId(handle, &process)
        || process != GetCurrentProcessId() || GetAncestor(handle, GA_ROOT) != handle)
        return std::nullopt;
    RECT bounds{};
    RECT client{};
    POINT origin{};
    if (!IsWindowVisible(handle) || !GetClientRect(handle, &client)
        || !ClientToScreen(handle, &origin))
        return std::nullopt;
    if (FAILED(DwmGetWindowAttribute(handle, DWMWA_EXTENDED_FRAME_BOUNDS, &bounds, sizeof bounds))
        && !GetWindowRect(handle, &bounds))
        return std::nullopt;
    const FrameSides sides{origin.x - bounds.left, origin.y - bounds.top,
                           bounds.right - (origin.x + client.right),
                           bounds.bottom - (origin.y + client.bottom)};
    if (sides.left < 0 || sides.top < 0 || sides.right < 0 || sides.bottom < 0)
        return std::nullopt;
    return sides;
}

} // namespace ballistics
