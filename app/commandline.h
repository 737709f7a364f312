// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own command-line options: --help and --version. Every
// other option belongs to the toolkit, which takes its own (-platform,
// -style...) out of the arguments when the application starts.
#pragma once

#include "platform/uilanguage.h"

#include <string>

namespace ballistics {

class CommandLine {
public:
    enum class Request { OpenWindow, Help, Version };

    /// What the arguments ask for, looked at before the toolkit starts, so
    /// that --help and --version answer without a display.
    static Request request(int argc, char** argv);

    /// The first argument that is neither the program's nor one of the
    /// toolkit's own options (with their values), looked at before the
    /// toolkit starts, so that a mistyped option is named without a
    /// display; the empty text when there is none.
    static std::string firstForeign(int argc, char** argv);

    /// Whatever the toolkit left of the arguments: the first of them, or
    /// the empty text when none is left.
    static std::string firstUnknown(int argc, char** argv);

    /// The usage, the version, and the one line for an argument nobody
    /// takes, with a hint to --help: in the user's language.
    static std::string helpText(Language language);
    static std::string versionText(Language language);
    static std::string unknownText(const std::string& argument, Language language);
};

} // namespace ballistics
