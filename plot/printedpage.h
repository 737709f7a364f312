// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture on a printed page.
#pragma once

class QPaintDevice;

namespace ballistics {

class PlotSurface;

/// Draws the picture on one page of the device (a printer), as large as
/// the page takes it and centred across it, drawn anew from what was drawn
/// at the page's resolution, held between 300 and 600 dots per inch, and
/// handed to it uncompressed. False when the device could not start or
/// finish the page.
bool printOnPage(QPaintDevice& page, const PlotSurface& picture);

} // namespace ballistics
