// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windowframe.h"

namespace ballistics {

int expectedTitleBarHeight()
{
    // Windows 10 and 11, and GNOME's, at 96 dots per inch.
    return 32;
}

} // namespace ballistics
