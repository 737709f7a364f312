// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Looks at a canvas picture where its parts must be and where they must
// not be. Every place is worked out here from the rule that puts the world
// window (0, 10)-(40, -5) on the drawing area, x * W / 40 and
// (10 - y) * H / 15, with W and H taken from the picture itself; nothing
// of the drawing code is asked where it drew.
#pragma once

#include "tests/support/imagetools.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace testing {

/// The point frame draws the world point (x, y) at the window point
/// (x, y - 4).
inline constexpr double kPointFrame = 4;

/// A place in window coordinates that must show ink, or must be blank.
struct Probe {
    const char* what;
    double x;
    double y;
    bool ink;
};

/// Which lines of the axes run through a label's anchor, and so may cross
/// its box.
enum class Crossing { Ground, HeightAxis, Both };

class Picture {
public:
    /// The canvas's picture, and the font its surface draws the labels in
    /// (PlotSurface::textFont()).
    Picture(const QImage& image, const QFont& font)
        : m_image(image.convertToFormat(QImage::Format_RGB32))
        , m_ratio(image.devicePixelRatio())
        , m_width(image.width() / m_ratio)
        , m_height(image.height() / m_ratio)
        , m_font(font)
    {
    }

    /// The device pixel at a window point.
    QPointF at(double x, double y) const
    {
        return {x * m_width / 40 * m_ratio, (10 - y) * m_height / 15 * m_ratio};
    }
    /// A horizontal world length in device pixels.
    double across(double length) const { return length * m_width / 40 * m_ratio; }

    bool ink(int x, int y) const { return isInk(m_image, x, y); }

    /// Ink within `reach` device pixels of the point.
    bool inkNear(const QPointF& p, int reach = 1) const
    {
        const int cx = int(std::floor(p.x()));
        const int cy = int(std::floor(p.y()));
        for (int y = cy - reach; y <= cy + reach; ++y)
            for (int x = cx - reach; x <= cx + reach; ++x)
                if (ink(x, y))
                    return true;
        return false;
    }

    bool onCanvas(const QPointF& p) const
    {
        return p.x() >= 0 && p.y() >= 0 && p.x() < m_image.width() && p.y() < m_image.height();
    }

    /// The probes that fail, named.
    QStringList failing(const std::vector<Probe>& probes) const
    {
        QStringList failed;
        for (const Probe& probe : probes) {
            const QPointF p = at(probe.x, probe.y);
            // A line or a dot covers its own point; blank means nothing
            // in the pixels around it either.
            const bool found = inkNear(p, 1);
            if (found != probe.ink)
                failed << QStringLiteral("%1 (%2, %3): %4")
                              .arg(QString::fromUtf8(probe.what))
                              .arg(probe.x)
                              .arg(probe.y)
                              .arg(probe.ink ? "no ink" : "ink");
        }
        return failed;
    }

    /// Checks the label of the number n written with its top-left corner
    /// at the window point (x, y): every pixel of its glyphs, as the
    /// canvas's font draws " n" (a blank in the sign's place) or "-n", must
    /// be ink, and its box must hold no other ink but near the axis lines
    /// through the anchor and the mark's dot on it. Empty when it holds.
    QString labelProblem(double x, double y, long long n, Crossing crossing) const
    {
        const QString text = (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n);
        const QPointF anchor = at(x, y) / m_ratio;
        QImage glyphs(m_image.size(), QImage::Format_RGB32);
        glyphs.setDevicePixelRatio(m_ratio);
        glyphs.fill(Qt::white);
        {
            QPainter painter(&glyphs);
            painter.setFont(m_font);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(anchor.x(), anchor.y() + QFontMetricsF(m_font).ascent()),
                             text);
        }
        const QRectF box = QFontMetricsF(m_font).boundingRect(text).translated(
            anchor + QPointF(0, QFontMetricsF(m_font).ascent()));
        const QRect area = QRectF(box.topLeft() * m_ratio, box.size() * m_ratio)
                               .toAlignedRect()
                               .adjusted(-1, -1, 1, 1)
            & m_image.rect();
        const QPointF a = at(x, y);
        // The pen's half width and a pixel of rounding.
        const double keepOut = 3 * m_ratio;
        int missing = 0;
        int stray = 0;
        int drawn = 0;
        for (int py = area.top(); py <= area.bottom(); ++py)
            for (int px = area.left(); px <= area.right(); ++px) {
                const bool glyph = (glyphs.pixel(px, py) & 0xffffff) != 0xffffff;
                drawn += glyph ? 1 : 0;
                if (glyph && !ink(px, py))
                    ++missing;
                const bool nearGround = crossing != Crossing::HeightAxis
                    && std::abs(py + 0.5 - a.y()) <= keepOut;
                const bool nearAxis = crossing != Crossing::Ground
                    && std::abs(px + 0.5 - a.x()) <= keepOut;
                if (!glyph && ink(px, py) && !nearGround && !nearAxis)
                    ++stray;
            }
        if (drawn == 0)
            return QStringLiteral("label %1 at (%2, %3) would not show").arg(n).arg(x).arg(y);
        if (missing > 0 || stray > 0)
            return QStringLiteral("label \"%1\" at (%2, %3): %4 of its %5 pixels missing, %6 stray")
                .arg(text)
                .arg(x)
                .arg(y)
                .arg(missing)
                .arg(drawn)
                .arg(stray);
        return {};
    }

    /// Whether the outline of the circle of the radius r (horizontal world
    /// units) around the window point shows: ink at those of its four
    /// compass points that lie on the canvas, and at least one does.
    bool ringShows(double x, double y, double r) const
    {
        int shown = 0;
        for (const QPointF& rim : compassPoints(x, y, r)) {
            if (!onCanvas(rim))
                continue;
            if (!inkNear(rim, 1))
                return false;
            ++shown;
        }
        return shown > 0;
    }

    /// Checks the circle of the radius r around the window point: its
    /// outline shows, with no ink at its centre nor at twice its radius.
    /// Empty when it holds.
    QString circleProblem(double x, double y, double r) const
    {
        const QPointF c = at(x, y);
        QStringList problems;
        const auto rims = compassPoints(x, y, r);
        if (std::none_of(rims.begin(), rims.end(), [&](const QPointF& p) { return onCanvas(p); }))
            problems << QStringLiteral("no part of it on the canvas");
        else if (!ringShows(x, y, r))
            problems << QStringLiteral("no ink at its radius");
        for (const QPointF& twice : compassPoints(x, y, 2 * r))
            if (onCanvas(twice) && inkNear(twice, 1))
                problems << QStringLiteral("ink at twice its radius");
        if (onCanvas(c) && inkNear(c, 1))
            problems << QStringLiteral("ink at its centre");
        problems.removeDuplicates();
        return problems.join(QStringLiteral(", "));
    }

private:
    // The points right, left, below and above the window point at the
    // distance r (horizontal world units), in device pixels.
    std::array<QPointF, 4> compassPoints(double x, double y, double r) const
    {
        const QPointF c = at(x, y);
        const double d = across(r);
        return {c + QPointF(d, 0), c - QPointF(d, 0), c + QPointF(0, d), c - QPointF(0, d)};
    }

    QImage m_image;
    qreal m_ratio;
    double m_width;
    double m_height;
    QFont m_font;
};

} // namespace testing
