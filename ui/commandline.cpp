// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandline.h"

#include "version.h"

#include <cstring>

namespace ballistics {

// The arguments are read in order and the first one recognised decides, so "-v --help" asks for
// the version.
CommandLine::Request CommandLine::request(int argc, char** argv)
{
    // Counting starts at 1 because argv[0] holds the program's name.
    for (int i = 1; i < argc; ++i) {
        // Only the whole argument matches: "-hv" is neither option and is passed over.
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return Request::Help;
        if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-v") == 0)
            return Request::Version;
    }
    // An unknown option ends here too; telling it apart is left to firstUnknown().
    return Request::OpenWindow;
}

// Looks at argv[1] alone and compares it with nothing, so the options that are accepted must be
// out of argv before the call.
std::string CommandLine::firstUnknown(int argc, char** argv)
{
    return argc > 1 ? std::string(argv[1]) : std::string();
}

std::string CommandLine::helpText()
{
    return "Usage: ballistics [OPTION]...\n"
           "A school physics model of a throw without air resistance. Opens the window\n"
           "\"Компьютерная модель баллистического движения\", where a throw, two targets\n"
           "and a point are typed in.\n"
           "\n"
           "  -h, --help     show this help and exit\n"
           "  -v, --version  show the version and exit\n"
           "\n"
           "Qt's own options, such as -platform NAME or -style NAME, are accepted too.\n"
           "The window opens on the display that WAYLAND_DISPLAY or DISPLAY names;\n"
           "QT_QPA_PLATFORM chooses between them. See ballistics(1).\n"
           "\n"
           "Exit status: 0 when the window is closed, 1 when no display can be\n"
           "opened, 2 for an unknown option.\n";
}

std::string CommandLine::versionText()
{
    // The version is joined to the text as adjacent literals, so BALLISTICS_VERSION must be a
    // string literal.
    return "ballistics " BALLISTICS_VERSION "\n"
           "Copyright (C) 2026 The ballistics authors\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

std::string CommandLine::unknownText(const std::string& argument)
{
    // The first character alone decides: "-x" is an unknown option, "throw.txt" an unexpected
    // argument.
    const char* what = !argument.empty() && argument[0] == '-' ? "unknown option"
                                                               : "unexpected argument";
    return "ballistics: " + std::string(what) + " '" + argument + "'; see 'ballistics --help'\n";
}

} // namespace ballistics
