// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The language of the user's Windows: the one its menus and messages are
// shown in, which may differ from the locale of its numbers and dates.
#include "platform/uilanguage.h"

#include <windows.h>

namespace ballistics {

Language userLanguage()
{
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN ? Language::Russian
                                                                     : Language::English;
}

} // namespace ballistics
