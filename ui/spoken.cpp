// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/spoken.h"

#include "plot/frames.h"
#include "plot/worldmap.h"
#include "texts/texts.h"

#include <cmath>

namespace ballistics::spoken {

namespace {

// A number the command read or drew with, shortly ("20", "2.5", "1e+20"),
// an infinite one as it reads after "от" and "до".
QString number(double value)
{
    if (std::isnan(value))
        return texts::noValue();
    if (std::isinf(value))
        return value > 0 ? texts::infinity() : texts::minusInfinity();
    return QString::number(value, 'g', 6);
}

// A field's text with its unit, or that the field has no value.
QString valued(const QString& text, const QString& unit)
{
    return text.isEmpty() ? texts::noValue() : texts::withUnit().arg(text, unit);
}

QString named(const QString& name, const QString& text, const QString& unit)
{
    return text.isEmpty() ? texts::namedNoResult().arg(name)
                          : texts::namedResult().arg(name, valued(text, unit));
}

QString verdict(const QString& text)
{
    return text.isEmpty() ? texts::noValue() : text;
}

// The frame's axes: the world window with the launch height at its ground
// offset.
QString frame(const QString& name, double offset)
{
    return texts::frameAxes().arg(name, number(WorldMap::kLeft), number(WorldMap::kRight),
                                  number(WorldMap::kBottom + offset),
                                  number(WorldMap::kTop + offset));
}

QString where(double x, double y)
{
    return texts::pointAt().arg(number(x), number(y));
}

// Where the point's circle is: around the point, or out of the window.
QString circle(double x, double y)
{
    const double shownY = y - kPointFrameOffset;
    const bool inside = x >= WorldMap::kLeft && x <= WorldMap::kRight && shownY >= WorldMap::kBottom
        && shownY <= WorldMap::kTop;
    return inside ? texts::circleAround() : texts::circleOutside();
}

QString pointFrame()
{
    return frame(texts::pointFrame(), kPointFrameOffset);
}

QString angle(const QString& text)
{
    return valued(text, texts::degrees());
}

} // namespace

QString throwResults(const QString& range, const QString& peak, const QString& horizontal,
                     const QString& vertical)
{
    return texts::throwResults().arg(named(texts::rangeName(), range, texts::metres()),
                                     named(texts::peakName(), peak, texts::metres()),
                                     verdict(horizontal), verdict(vertical));
}

QString angles(const QString& steep, const QString& flat)
{
    return texts::angles().arg(angle(steep), angle(flat));
}

QString outOfReach()
{
    return texts::outOfReach();
}

QString pointMarked(double x, double y)
{
    return texts::pointMarked().arg(where(x, y), circle(x, y));
}

QString emptyPicture()
{
    return texts::emptyPicture();
}

QString throwPicture(const QString& range, const QString& peak, const Targets& targets)
{
    return texts::throwPicture().arg(
        frame(texts::throwFrame(), kThrowFrameOffset), valued(range, texts::metres()),
        valued(peak, texts::metres()), number(targets.s), number(targets.s + targets.l),
        number(targets.x1), number(targets.h1), number(targets.h1 + targets.l1));
}

QString pointPicture(double x, double y)
{
    return texts::pointPicture().arg(pointFrame(), pointMarked(x, y));
}

QString anglesPicture(double x, double y, const QString& steep, const QString& flat)
{
    return texts::anglesPicture().arg(pointFrame(), where(x, y), angle(steep), angle(flat),
                                      circle(x, y));
}

QString outOfReachPicture(double x, double y)
{
    return texts::outOfReachPicture().arg(pointPicture(x, y), outOfReach());
}

} // namespace ballistics::spoken
