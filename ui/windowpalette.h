// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's own colours, the same on every desktop.
#pragma once

#include <QPalette>

namespace ballistics {

/// A complete light palette: black text on white fields and light grey
/// buttons and labels, with the window itself grey 192. The window fixes
/// that grey, the white canvas and the white captions, so the colours drawn
/// on them are fixed with them; a dark desktop palette would put light text
/// on those white and grey grounds.
QPalette windowPalette();

} // namespace ballistics
