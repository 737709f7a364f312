// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windowframe.h"

namespace ballistics {

int expectedTitleBarHeight()
{
    // The page gives the window a place of its size and draws no frame.
    return 0;
}

std::optional<FrameSides> drawnFrame(std::uintptr_t)
{
    return std::nullopt;
}

} // namespace ballistics
