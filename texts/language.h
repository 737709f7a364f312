// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The languages of the program's own lines on the command line: the help,
// the version, an argument nobody takes, a display that cannot be opened.
// The window itself is Russian in every language. Without Qt, so that the
// platform's choice of the user's language (platform/uilanguage.h) needs
// none.
#pragma once

namespace ballistics {

enum class Language { English, Russian };

} // namespace ballistics
