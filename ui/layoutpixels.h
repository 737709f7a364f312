// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The layout table's twips as Qt's pixel geometry, apart from the table,
// which needs no Qt.
#pragma once

#include "ui/layout.h"

#include <QRect>
#include <QSize>

namespace ballistics {

/// The row's place and size in pixels.
QRect pixelRect(const ControlRow& row);
/// The same at zoom times the size: place and size each rounded to the
/// nearest pixel, so that at 1 it is pixelRect(row).
QRect pixelRect(const ControlRow& row, qreal zoom);

/// The window's client area in pixels at that zoom.
QSize clientSize(qreal zoom = 1.0);

/// The canvas's drawing area in logical pixels: pic1 inside its border,
/// the W and H of its world window.
QSize drawingArea();

} // namespace ballistics
