// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The language the user reads the program's messages in, as the system
// tells it before any toolkit starts: each platform's own
// (uilanguage.cpp, in the browser too, and uilanguage_windows.cpp).
#pragma once

#include "texts/language.h"

namespace ballistics {

/// Russian where the user's messages are in Russian, English otherwise.
Language userLanguage();

} // namespace ballistics
