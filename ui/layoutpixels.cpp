// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layoutpixels.h"

#include "ui/canvas.h"

namespace ballistics {

// Turns the layout table's twips into whole pixels first and applies the zoom after, so zoomed
// sizes start from the same rounded pixel geometry.
QRect pixelRect(const ControlRow& row)
{
    return {twipsToPixels(row.left), twipsToPixels(row.top), twipsToPixels(row.width),
            twipsToPixels(row.height)};
}

QRect pixelRect(const ControlRow& row, qreal zoom)
{
    const QRect rect = pixelRect(row);
    return {qRound(rect.x() * zoom), qRound(rect.y() * zoom), qRound(rect.width() * zoom),
            qRound(rect.height() * zoom)};
}

QSize clientSize(qreal zoom)
{
    // At zoom 1.5 the 875 by 591 pixels give 1312.5 and 886.5, rounded to 1313 by 887.
    return {qRound(twipsToPixels(kClientWidthTwips) * zoom),
            qRound(twipsToPixels(kClientHeightTwips) * zoom)};
}

QSize drawingArea()
{
    for (const ControlRow& row : windowLayout())
        if (row.kind == ControlKind::Canvas)
            return Canvas::drawingArea(pixelRect(row).size());
    return {};
}

} // namespace ballistics
