// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Small helpers for looking at the pixels of a picture.
#pragma once

#include <QImage>
#include <QRect>

namespace testing {

inline bool isInk(const QImage& image, int x, int y)
{
    return QRect(QPoint(0, 0), image.size()).contains(x, y)
        && (image.pixel(x, y) & 0xffffff) != 0xffffff;
}

/// Pixels that are not white inside the rectangle (device pixels).
inline int inkIn(const QImage& image, const QRect& rect)
{
    const QRect area = rect & QRect(QPoint(0, 0), image.size());
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += isInk(image, x, y) ? 1 : 0;
    return count;
}

inline int inkCount(const QImage& image)
{
    return inkIn(image, QRect(QPoint(0, 0), image.size()));
}

} // namespace testing
