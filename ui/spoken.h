// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window tells a pupil who cannot see it: the sentence spoken
// after each command, and the canvas's description of what it shows. The
// results are said as their fields show them, so what is heard is what is
// seen; an empty field is said to have no value.
#pragma once

#include <QString>

namespace ballistics::spoken {

/// The targets of a throw as the command read them.
struct Targets {
    double s;  ///< where the horizontal target begins
    double l;  ///< its length
    double x1; ///< the distance of the vertical target
    double h1; ///< the height of its lower end
    double l1; ///< its length
};

/// After "Бросок": X max, Y max and both verdicts, the texts of txtX,
/// Text2, txtM and Text5.
QString throwResults(const QString& range, const QString& peak, const QString& horizontal,
                     const QString& vertical);
/// After "Попасть по точке": the two angles, the texts of Text8 and Text9.
QString angles(const QString& steep, const QString& flat);
/// After "Попасть по точке" when no angle takes the throw through the point.
QString outOfReach();
/// After "Показать точку": where the point (x, y) is marked.
QString pointMarked(double x, double y);

/// The canvas with nothing drawn on it.
QString emptyPicture();
/// The throw's picture: its path, landing at the range and rising to the
/// peak (the texts of txtX and Text2), and the two targets.
QString throwPicture(const QString& range, const QString& peak, const Targets& targets);
/// The point frame with the point's circle.
QString pointPicture(double x, double y);
/// The point frame with the two paths through the point and its circle.
QString anglesPicture(double x, double y, const QString& steep, const QString& flat);
/// The point frame with the point's circle and no path to it.
QString outOfReachPicture(double x, double y);

} // namespace ballistics::spoken
