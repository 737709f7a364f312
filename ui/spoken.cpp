// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/spoken.h"

#include "plot/frames.h"
#include "plot/worldmap.h"

#include <cmath>

namespace ballistics::spoken {

namespace {

const QString kNone = QStringLiteral("нет значения");

// A number the command read or drew with, shortly ("20", "2.5", "1e+20"),
// an infinite one as it reads after "от" and "до".
QString number(double value)
{
    if (std::isnan(value))
        return kNone;
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("бесконечности") : QStringLiteral("минус бесконечности");
    return QString::number(value, 'g', 6);
}

// A field's text with its unit, or that the field has no value.
QString valued(const QString& text, const QString& unit)
{
    return text.isEmpty() ? kNone : text + QLatin1Char(' ') + unit;
}

QString named(const QString& name, const QString& text, const QString& unit)
{
    return text.isEmpty() ? name + QStringLiteral(" — ") + kNone
                          : name + QLatin1Char(' ') + valued(text, unit);
}

QString verdict(const QString& text)
{
    return text.isEmpty() ? kNone : text;
}

// The frame's axes: the world window with the launch height at its ground
// offset.
QString frame(const QString& name, double offset)
{
    return name + QStringLiteral(": от ") + number(WorldMap::kLeft) + QStringLiteral(" до ")
        + number(WorldMap::kRight) + QStringLiteral(" м вдаль, от ")
        + number(WorldMap::kBottom + offset) + QStringLiteral(" до ")
        + number(WorldMap::kTop + offset) + QStringLiteral(" м в высоту.");
}

QString where(double x, double y)
{
    return QStringLiteral("X ") + number(x) + QStringLiteral(" м, Y ") + number(y)
        + QStringLiteral(" м");
}

// Where the point's circle is: around the point, or out of the window.
QString circle(double x, double y)
{
    const double shownY = y - kPointFrameOffset;
    const bool inside = x >= WorldMap::kLeft && x <= WorldMap::kRight && shownY >= WorldMap::kBottom
        && shownY <= WorldMap::kTop;
    return inside ? QStringLiteral("обведена кружком") : QStringLiteral("за краем поля");
}

QString pointFrame()
{
    return frame(QStringLiteral("Оси точки"), kPointFrameOffset);
}

QString angle(const QString& text)
{
    return valued(text, QStringLiteral("град"));
}

} // namespace

QString throwResults(const QString& range, const QString& peak, const QString& horizontal,
                     const QString& vertical)
{
    const QString metres = QStringLiteral("м");
    return named(QStringLiteral("X max"), range, metres) + QStringLiteral(", ")
        + named(QStringLiteral("Y max"), peak, metres)
        + QStringLiteral(", горизонтальная мишень — ") + verdict(horizontal)
        + QStringLiteral(", вертикальная — ") + verdict(vertical) + QLatin1Char('.');
}

QString angles(const QString& steep, const QString& flat)
{
    return QStringLiteral("Получившиеся углы ") + angle(steep) + QStringLiteral(" и ") + angle(flat)
        + QLatin1Char('.');
}

QString outOfReach()
{
    return QStringLiteral("При этой скорости в точку не попасть.");
}

QString pointMarked(double x, double y)
{
    return QStringLiteral("Точка ") + where(x, y) + QLatin1Char(' ') + circle(x, y)
        + QLatin1Char('.');
}

QString emptyPicture()
{
    return QStringLiteral("Поле пусто.");
}

QString throwPicture(const QString& range, const QString& peak, const Targets& targets)
{
    const QString metres = QStringLiteral("м");
    return frame(QStringLiteral("Оси броска"), kThrowFrameOffset)
        + QStringLiteral(" Путь броска падает на ") + valued(range, metres)
        + QStringLiteral(", высшая точка ") + valued(peak, metres)
        + QStringLiteral(". Горизонтальная мишень от ") + number(targets.s) + QStringLiteral(" до ")
        + number(targets.s + targets.l) + QStringLiteral(" м, вертикальная мишень на ")
        + number(targets.x1) + QStringLiteral(" м, от ") + number(targets.h1)
        + QStringLiteral(" до ") + number(targets.h1 + targets.l1) + QStringLiteral(" м в высоту.");
}

QString pointPicture(double x, double y)
{
    return pointFrame() + QLatin1Char(' ') + pointMarked(x, y);
}

QString anglesPicture(double x, double y, const QString& steep, const QString& flat)
{
    return pointFrame() + QStringLiteral(" Два пути броска через точку ") + where(x, y)
        + QStringLiteral(", под углами ") + angle(steep) + QStringLiteral(" и ") + angle(flat)
        + QStringLiteral("; точка ") + circle(x, y) + QLatin1Char('.');
}

QString outOfReachPicture(double x, double y)
{
    return pointPicture(x, y) + QLatin1Char(' ') + outOfReach();
}

} // namespace ballistics::spoken
