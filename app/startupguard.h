// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Turns the toolkit's failure to open a display into one plain line.
#pragma once

#include "texts/language.h"

#include <string>
#include <vector>

namespace ballistics {

/// Watches the construction of the application object. When no platform
/// can be started (a dead X display, no Wayland compositor, a missing
/// platform plugin), the toolkit would print several lines and abort with a
/// core dump; instead the program prints one line that names what could
/// not be opened, in the user's language, and exits with status 1. While it watches, whatever is
/// written to stderr is held back; once the application has started, that
/// output is passed on unchanged.
class StartupGuard {
public:
    explicit StartupGuard(Language language);
    ~StartupGuard();
    StartupGuard(const StartupGuard&) = delete;
    StartupGuard& operator=(const StartupGuard&) = delete;

    /// The application object exists: stop watching and pass on what was
    /// held back.
    void started();

    /// The line for platforms that failed, given as the toolkit names them,
    /// each with whether its plugin was found at all.
    struct FailedPlatform {
        std::string name;
        bool pluginFound;
    };
    static std::string failureLine(const std::vector<FailedPlatform>& failed, Language language);

private:
    int m_savedStderr = -1;
    int m_heldOutput = -1;
};

} // namespace ballistics
