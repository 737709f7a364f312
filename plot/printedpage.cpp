// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/printedpage.h"

#include "plot/plotsurface.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace ballistics {

bool printOnPage(QPaintDevice& page, const PlotSurface& picture)
{
    // A printer that cannot start, such as a file that cannot be written.
    QPainter painter;
    if (!painter.begin(&page))
        return false;
    const int width = int(picture.map().width());
    const int height = int(picture.map().height());
    // Page pixels per logical pixel of the picture, and the dots per inch
    // at which it is drawn: at least 300, so that it is sharp on any
    // printer, and at most 600, the finest of office printers, where an
    // A4 page takes an image of some 85 MB while it prints.
    const qreal resolution = page.logicalDpiX();
    const qreal scale = std::min(page.width() / qreal(width), page.height() / qreal(height));
    const qreal dpi = std::clamp(resolution, 300.0, 600.0);
    const PlotSurface sheet = picture.redrawnAt(scale * dpi / resolution);

    // Kept as drawn, not compressed as a photograph, which would blur the
    // edges of its lines and digits.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    const QSizeF size(width * scale, height * scale);
    painter.drawImage(QRectF(QPointF((page.width() - size.width()) / 2, 0), size), sheet.image());
    return painter.end();
}

} // namespace ballistics
