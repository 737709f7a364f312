// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windowframe.h"

namespace ballistics {

int expectedTitleBarHeight()
{
    // GNOME's, at 96 dots per inch.
    return 32;
}

std::optional<FrameSides> drawnFrame(std::uintptr_t)
{
    // Qt's frame margins are the window manager's.
    return std::nullopt;
}

} // namespace ballistics
