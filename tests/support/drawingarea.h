// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The size of the canvas's drawing area, for pictures drawn without the
// window.
#pragma once

#include "ui/layout.h"

namespace testing {

/// The drawing area of the window's canvas in logical pixels, read off the
/// window's layout: the W and H of its world window.
inline const int kW = ballistics::drawingArea().width();
inline const int kH = ballistics::drawingArea().height();

} // namespace testing
