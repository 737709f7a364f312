// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own lines (--help, --version, an unknown option, a display
// that cannot be opened) on standard output and standard error, where
// the user started the program.
//   console.cpp: the standard streams as they are (Linux, the browser)
//   console_windows.cpp: a program of the window subsystem has no console
//   of its own; it writes to the one it was started from
#pragma once

#include <string>

namespace ballistics {

/// Writes UTF-8 text to standard output: where it was redirected, or to
/// the console or terminal the program was started from, if any.
void writeOutput(const std::string& text);

/// The same for standard error.
void writeError(const std::string& text);

} // namespace ballistics
