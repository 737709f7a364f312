// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A file for holding output back, which goes when it is closed.
//   scratchfile.cpp: tmpfile() (Linux, the browser)
//   scratchfile_windows.cpp: a file in the user's temporary folder, since
//   msvcrt's tmpfile() writes to the root of the drive
#pragma once

namespace ballistics {

/// A new empty file, open for reading and writing, as a C file descriptor;
/// -1 when none can be made.
int openScratchFile();

} // namespace ballistics
