// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worldmap.h"

namespace ballistics {

WorldMap::WorldMap(double width, double height)
    : m_width(width)
    , m_height(height)
{
}

double WorldMap::toPixelLength(double length) const
{
    return length * m_width / (kRight - kLeft);
}

} // namespace ballistics
