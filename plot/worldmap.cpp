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
