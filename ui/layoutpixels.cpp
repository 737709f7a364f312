// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layoutpixels.h"

#include "ui/canvas.h"

namespace ballistics {

QRect pixelRect(const ControlRow& row)
{
    return {twipsToPixels(row.left), twipsToPixels(row.top), twipsToPixels(row.width),
            twipsToPixels(row.height)};
}

QSize drawingArea()
{
    for (const ControlRow& row : windowLayout())
        if (row.kind == ControlKind::Canvas)
            return Canvas::drawingArea(pixelRect(row).size());
    return {};
}

} // namespace ballistics
