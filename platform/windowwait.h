// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Waiting for a window to show and take the keyboard, each platform's way:
//   windowwait.cpp: Qt Test's own waits, which turn the event loop
//       (Linux and Windows)
//   windowwait_wasm.cpp: the browser, whose platform shows a window only
//       in the browser's next frame, after the test
#pragma once

class QWidget;

namespace testing {

/// Whether the shown window takes events and paints (Qt Test waits up to
/// 5 s for it).
bool waitForExposed(QWidget* window);

/// Whether the window is the active one, which has the keyboard (Qt Test
/// waits up to 5 s for it).
bool waitForActive(QWidget* window);

} // namespace testing
