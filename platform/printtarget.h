// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the print dialog has anywhere to print: each desktop's own
// (printtarget.cpp, printtarget_windows.cpp; the browser prints
// otherwise, pictureexport_wasm.cpp).
#pragma once

namespace ballistics {

/// True where printing can go somewhere: Qt's own print dialog on Linux
/// prints to a PDF file with no printer installed; Windows' needs one.
bool printTargetAvailable();

} // namespace ballistics
