// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas's world window, its drawing operations and the two frames'
// axes, looked at pixel by pixel.
#include "model/aiming.h"
#include "model/flight.h"
#include "platform/browserextras.h"
#include "plot/frames.h"
#include "plot/plotsurface.h"
#include "plot/tracer.h"
#include "tests/support/drawingarea.h"
#include "tests/support/imagetools.h"
#include "tests/support/probes.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace ballistics;
using testing::inkCount;
using testing::inkIn;
using testing::isInk;
using testing::kH;
using testing::kW;

namespace {

// The canvas's face, Liberation Sans at 11 pixels, that its labels are
// measured against: not the toolkit's default, which is each platform's.
QFont canvasFace()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    return font;
}

// Device-pixel box of everything drawn, in logical pixels.
QRectF inkBox(const QImage& image)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image, x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    const qreal s = image.devicePixelRatio();
    return {left / s, top / s, (right - left + 1) / s, (bottom - top + 1) / s};
}

// The pictures that a replay must give again: each command's, and one of
// every operation at the edges and beyond.
enum class Drawing { Throw, HitThePoint, Edges };

void draw(PlotSurface& plot, Drawing drawing)
{
    const double inf = std::numeric_limits<double>::infinity();
    switch (drawing) {
    case Drawing::Throw:
        TraceTrajectory(plot, 20, DegToRad(45), 0);
        DrawThrowAxes(plot);
        plot.PlotLine(35, 0.2, 45, 0.2);
        plot.PlotLine(20, 5, 20, 10);
        break;
    case Drawing::HitThePoint: {
        const auto angles = AimAngles(20, 30, 5);
        QVERIFY(angles);
        TraceTrajectory(plot, 20, angles->steep, kPointFrameOffset);
        TraceTrajectory(plot, 20, angles->flat, kPointFrameOffset);
        DrawPointAxes(plot);
        MarkPoint(plot, 30, 5);
        break;
    }
    case Drawing::Edges:
        plot.PlotDot(40, 5);
        plot.PlotText(40);
        plot.PlotDot(0, -5);
        plot.PlotText(-5);
        plot.PlotDot(7.3, 8.1);
        plot.PlotText(-123);
        plot.PlotLine(35, 0.2, inf, 0.2);
        plot.PlotLine(-1e300, 5, 1e300, 5);
        plot.PlotLine(std::nan(""), 1, 2, 3);
        plot.PlotCircle(39.9, 9.9, 2);
        plot.PlotCircle(20, 2, inf);
        TraceTrajectory(plot, 0, 1, 0);
        break;
    }
}

// A surface dressed alike for every picture that is compared.
PlotSurface dressed(qreal ratio)
{
    PlotSurface plot(kW, kH, ratio);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    plot.setTextFont(font);
    plot.setForeground(Qt::darkBlue);
    return plot;
}

} // namespace

class TestPlotSurface : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void mapping_data();
    void mapping();
    void dotPlacement_data();
    void dotPlacement();
    void clearRemovesEverything();
    void edgeDotsHalfVisible();
    void throwAxes();
    void pointAxes();
    void labelsOffTheEdgesAreClipped_data();
    void labelsOffTheEdgesAreClipped();
    void originZerosCoincide_data();
    void originZerosCoincide();
    void markPointDiameter_data();
    void markPointDiameter();
    void markPointOutside_data();
    void markPointOutside();
    void extremeCoordinates_data();
    void extremeCoordinates();
    void linesToInfinity();
    void hugeLinesAreClipped();
    void replayGivesTheSamePixels_data();
    void replayGivesTheSamePixels();
    void replayAtAnotherRatio_data();
    void replayAtAnotherRatio();
    void replayStartsAtTheLastClear();
};

void TestPlotSurface::mapping_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("px");
    QTest::addColumn<double>("py");

    QTest::newRow("top left") << 0.0 << 10.0 << 0.0 << 0.0;
    QTest::newRow("bottom right") << 40.0 << -5.0 << double(kW) << double(kH);
    QTest::newRow("top right") << 40.0 << 10.0 << double(kW) << 0.0;
    QTest::newRow("bottom left") << 0.0 << -5.0 << 0.0 << double(kH);
    QTest::newRow("middle") << 20.0 << 2.5 << kW / 2.0 << kH / 2.0;
    QTest::newRow("ground of the throw frame") << 10.0 << 0.0 << kW / 4.0 << kH * 2 / 3.0;
    QTest::newRow("ground of the point frame") << 30.0 << -4.0 << kW * 0.75 << kH * 14 / 15.0;
    QTest::newRow("outside") << -40.0 << 25.0 << double(-kW) << double(-kH);
}

void TestPlotSurface::mapping()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, px);
    QFETCH(double, py);
    const WorldMap map(kW, kH);
    const PixelPoint p = map.toPixel(x, y);
    QVERIFY(std::abs(p.x - px) < 1e-9);
    QVERIFY(std::abs(p.y - py) < 1e-9);
}

void TestPlotSurface::dotPlacement_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");

    for (qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
        const QByteArray at = " at x" + QByteArray::number(ratio);
        QTest::newRow("middle" + at) << ratio << 20.0 << 2.5;
        QTest::newRow("ground mark" + at) << ratio << 15.0 << 0.0;
        QTest::newRow("off the pixel grid" + at) << ratio << 7.3 << 8.1;
        // Points whose centres fall on pixel boundaries, or a rounding
        // away from them: the top-left corner, one pixel in from it, the
        // bottom-right corner.
        QTest::newRow("top left corner" + at) << ratio << 0.0 << 10.0;
        QTest::newRow("one pixel in" + at) << ratio << 40.0 / kW << 10 - 15.0 / kH;
        QTest::newRow("bottom right corner" + at) << ratio << 40.0 << -5.0;
        QTest::newRow("ten pixels in" + at) << ratio << 400.0 / kW << 10 - 150.0 / kH;
        // A dot whose first row, or first column, starts less than a
        // device pixel outside the picture, the other one well inside:
        // rounding toward zero there would put it one pixel too low, or
        // too far right.
        QTest::newRow("just under the top edge" + at) << ratio << 20.0 << 10 - 0.9 * 15 / kH;
        QTest::newRow("just right of the left edge" + at) << ratio << 0.9 * 40 / kW << 2.5;
    }
}

// A dot covers exactly the pixels that the mapping puts it on: a square of
// round(3 ratio) device pixels around toPixel(x, y) * ratio, from the first
// pixel whose centre lies inside it, clipped to the picture.
void TestPlotSurface::dotPlacement()
{
    QFETCH(qreal, ratio);
    QFETCH(double, x);
    QFETCH(double, y);
    PlotSurface plot(kW, kH, ratio);
    QCOMPARE(plot.image().size(), QSize(qRound(kW * ratio), qRound(kH * ratio)));
    plot.PlotDot(x, y);

    const WorldMap map(kW, kH);
    const PixelPoint p = map.toPixel(x, y);
    const int size = qRound(PlotSurface::kPenWidth * ratio);
    const int left = int(std::floor(p.x * ratio - size / 2.0 + 0.5));
    const int top = int(std::floor(p.y * ratio - size / 2.0 + 0.5));
    const QRect expected = QRect(left, top, size, size) & plot.image().rect();
    QVERIFY(!expected.isEmpty());
    QCOMPARE(inkIn(plot.image(), expected), expected.width() * expected.height());
    QCOMPARE(inkCount(plot.image()), expected.width() * expected.height());
}

void TestPlotSurface::clearRemovesEverything()
{
    PlotSurface plot(kW, kH);
    DrawThrowAxes(plot);
    plot.PlotCircle(20, 2, 3);
    QVERIFY(inkCount(plot.image()) > 0);
    plot.ClearPlot();
    QCOMPARE(inkCount(plot.image()), 0);
}

void TestPlotSurface::edgeDotsHalfVisible()
{
    PlotSurface plot(kW, kH);
    plot.PlotDot(40, 5);
    const QRectF box = inkBox(plot.image());
    QCOMPARE(box.right(), double(kW));
    QVERIFY(box.width() > 0 && box.width() < 3);
    QCOMPARE(box.height(), 3.0);
}

void TestPlotSurface::initTestCase()
{
    // The face the window gives the canvas, wherever the platform has it.
    addEmbeddedFonts();
}

void TestPlotSurface::throwAxes()
{
    PlotSurface plot(kW, kH);
    plot.setTextFont(canvasFace());
    DrawThrowAxes(plot);
    const QImage& image = plot.image();
    const WorldMap& map = plot.map();

    const int ground = int(map.toPixel(0, 0).y);
    for (int x = 0; x < kW; x += 7)
        QVERIFY2(isInk(image, x, ground), "ground line");
    for (int y = 0; y < kH; y += 7)
        QVERIFY2(isInk(image, 0, y), "height axis");
    // Each ground mark has its label to the right of and below it, but for
    // the mark 40 on the right edge.
    for (int i = 0; i < 40; i += 5) {
        const PixelPoint p = map.toPixel(i, 0);
        QVERIFY2(inkIn(image, QRect(int(p.x) + 3, int(p.y) + 3, 12, 9)) > 0,
                 qPrintable(QString::number(i)));
    }
    for (int i : {5, 10}) {
        const PixelPoint p = map.toPixel(0, i);
        QVERIFY2(inkIn(image, QRect(4, int(p.y) + 2, 12, 8)) > 0, qPrintable(QString::number(i)));
    }
    // Nothing of the picture strays below the ground line but the height
    // axis and its dots.
    QCOMPARE(inkIn(image, QRect(5, ground + 14, kW - 5, kH - ground - 14)), 0);
}

void TestPlotSurface::pointAxes()
{
    PlotSurface plot(kW, kH);
    DrawPointAxes(plot);
    const QImage& image = plot.image();
    const WorldMap& map = plot.map();

    const int ground = int(map.toPixel(0, -4).y);
    for (int x = 0; x < kW; x += 7)
        QVERIFY(isInk(image, x, ground));
    // The height axis runs from the ground line to the top edge, and not
    // below the ground.
    for (int y = 0; y < ground; y += 7)
        QVERIFY(isInk(image, 0, y));
    QCOMPARE(inkIn(image, QRect(0, ground + 16, 3, kH - ground - 16)), 0);
    // Heights 5 and 10 are marked at window heights 1 and 6.
    for (int i : {5, 10}) {
        const PixelPoint p = map.toPixel(0, i - 4);
        QVERIFY(inkIn(image, QRect(4, int(p.y) + 2, 12, 8)) > 0);
    }
    for (int i = 0; i < 40; i += 5) {
        const PixelPoint p = map.toPixel(i, -4);
        QVERIFY(inkIn(image, QRect(int(p.x) + 3, int(p.y) + 3, 12, 9)) > 0);
    }
}

void TestPlotSurface::labelsOffTheEdgesAreClipped_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("n");

    QTest::newRow("right edge") << 40.0 << 0.0 << 40;
    QTest::newRow("bottom edge") << 0.0 << -5.0 << -5;
    QTest::newRow("above the top") << 0.0 << 11.0 << 15;
    QTest::newRow("far right") << 1e300 << 0.0 << 7;
}

void TestPlotSurface::labelsOffTheEdgesAreClipped()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, n);
    PlotSurface plot(kW, kH);
    plot.PlotDot(x, y);
    const QImage before = plot.image().copy();
    plot.PlotText(n);
    QCOMPARE(plot.image(), before);
}

void TestPlotSurface::originZerosCoincide_data()
{
    QTest::addColumn<double>("ground");
    QTest::newRow("throw frame") << 0.0;
    QTest::newRow("point frame") << -4.0;
}

// Both axes write a 0 at the origin. Around it the picture holds the
// glyphs of one " 0" and nothing else but the axis lines: the two labels
// lie on each other.
void TestPlotSurface::originZerosCoincide()
{
    QFETCH(double, ground);
    PlotSurface plot(kW, kH);
    plot.setTextFont(canvasFace());
    if (ground == 0)
        DrawThrowAxes(plot);
    else
        DrawPointAxes(plot);
    const testing::Picture picture(plot.image(), plot.textFont());
    const QString problem = picture.labelProblem(0, ground, 0, testing::Crossing::Both);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestPlotSurface::markPointDiameter_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<qreal>("ratio");

    QTest::newRow("the canvas") << kW << kH << 1.0;
    QTest::newRow("wide") << 800 << 200 << 1.0;
    QTest::newRow("tall") << 400 << 900 << 1.0;
    QTest::newRow("the canvas at x2") << kW << kH << 2.0;
}

void TestPlotSurface::markPointDiameter()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(qreal, ratio);
    PlotSurface plot(width, height, ratio);
    MarkPoint(plot, 20, 5);
    const QRectF box = inkBox(plot.image());
    const double diameter = width / 40.0;
    // The outline's box is the diameter plus the pen width, within a pixel.
    QVERIFY2(std::abs(box.width() - (diameter + PlotSurface::kPenWidth)) <= 1,
             qPrintable(QString::number(box.width())));
    QVERIFY(std::abs(box.height() - box.width()) <= 1.0 / ratio);
    const PixelPoint c = plot.map().toPixel(20, 1);
    QVERIFY(std::abs(box.center().x() - c.x) <= 1);
    QVERIFY(std::abs(box.center().y() - c.y) <= 1);
    QVERIFY(!isInk(plot.image(), int(c.x * ratio), int(c.y * ratio)));
}

void TestPlotSurface::markPointOutside_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");

    QTest::newRow("below -1") << 20.0 << -1.6;
    QTest::newRow("above 14") << 20.0 << 14.6;
    QTest::newRow("behind") << -0.7 << 5.0;
    QTest::newRow("beyond 40") << 40.7 << 5.0;
    QTest::newRow("far away") << 1e200 << -1e200;
}

void TestPlotSurface::markPointOutside()
{
    QFETCH(double, x);
    QFETCH(double, y);
    PlotSurface plot(kW, kH);
    MarkPoint(plot, x, y);
    QCOMPARE(inkCount(plot.image()), 0);
}

void TestPlotSurface::extremeCoordinates_data()
{
    QTest::addColumn<double>("v");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("inf") << inf;
    QTest::newRow("-inf") << -inf;
    QTest::newRow("nan") << std::nan("");
    QTest::newRow("1e300") << 1e300;
    QTest::newRow("-1e300") << -1e300;
    QTest::newRow("2^31") << 2147483648.0;
    QTest::newRow("max") << std::numeric_limits<double>::max();
}

// No value at all makes an operation misbehave; what lies off the window
// leaves nothing.
void TestPlotSurface::extremeCoordinates()
{
    QFETCH(double, v);
    PlotSurface plot(kW, kH);
    plot.PlotDot(v, v);
    plot.PlotDot(v, 2);
    plot.PlotDot(2, v);
    plot.PlotText(-5);
    plot.PlotCircle(v, v, 0.5);
    plot.PlotCircle(20, 2, v);
    plot.PlotLine(v, v, v, v);
    plot.PlotLine(v, v, v, -v);
    QCOMPARE(inkCount(plot.image()), 0);
}

// An end at infinity lies past the window's edge on its side: the line
// runs to that edge, as the targets do with L or L1 = 1e400.
void TestPlotSurface::linesToInfinity()
{
    const double inf = std::numeric_limits<double>::infinity();
    PlotSurface plot(kW, kH);
    plot.PlotLine(35, 0.2, inf, 0.2);
    plot.PlotLine(20, 5, 20, inf);
    plot.PlotLine(-inf, -3, 5, -3);
    const QImage& image = plot.image();
    const WorldMap& map = plot.map();
    const int row = int(map.toPixel(0, 0.2).y);
    for (int x = int(map.toPixel(35, 0).x) + 2; x < kW; x += 3)
        QVERIFY2(isInk(image, x, row), qPrintable(QString::number(x)));
    QVERIFY(!isInk(image, int(map.toPixel(34, 0).x), row));
    const int column = int(map.toPixel(20, 0).x);
    for (int y = 0; y < int(map.toPixel(0, 5).y) - 2; y += 3)
        QVERIFY2(isInk(image, column, y), qPrintable(QString::number(y)));
    QVERIFY(!isInk(image, column, int(map.toPixel(0, 4).y)));
    const int low = int(map.toPixel(0, -3).y);
    for (int x = 0; x < int(map.toPixel(5, 0).x) - 2; x += 3)
        QVERIFY(isInk(image, x, low));
    QVERIFY(!isInk(image, int(map.toPixel(6, 0).x), low));
}

void TestPlotSurface::hugeLinesAreClipped()
{
    PlotSurface plot(kW, kH);
    plot.PlotLine(-1e300, 5, 1e300, 5);
    plot.PlotLine(30, 4, 30, std::numeric_limits<double>::max());
    const QImage& image = plot.image();
    const int row = int(plot.map().toPixel(0, 5).y);
    for (int x = 0; x < kW; x += 5)
        QVERIFY(isInk(image, x, row));
    const int column = int(plot.map().toPixel(30, 0).x);
    for (int y = 0; y < int(plot.map().toPixel(0, 4).y); y += 5)
        QVERIFY(isInk(image, column, y));
    QVERIFY(!isInk(image, column, kH - 2));
}

void TestPlotSurface::replayGivesTheSamePixels_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<Drawing>("drawing");
    for (qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
        const QByteArray at = " at x" + QByteArray::number(ratio);
        QTest::newRow("throw" + at) << ratio << Drawing::Throw;
        QTest::newRow("hit the point" + at) << ratio << Drawing::HitThePoint;
        QTest::newRow("edges" + at) << ratio << Drawing::Edges;
    }
}

// What the canvas shows, drawn again from its record on a surface of the
// same size and ratio: pixel for pixel the same.
void TestPlotSurface::replayGivesTheSamePixels()
{
    QFETCH(qreal, ratio);
    QFETCH(Drawing, drawing);
    PlotSurface original = dressed(ratio);
    draw(original, drawing);
    QVERIFY(inkCount(original.image()) > 0);
    PlotSurface copy = dressed(ratio);
    original.replay(copy);
    QCOMPARE(copy.image(), original.image());
    // The copy has recorded what it drew, as the original did.
    PlotSurface again = dressed(ratio);
    copy.replay(again);
    QCOMPARE(again.image(), original.image());
}

void TestPlotSurface::replayAtAnotherRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<Drawing>("drawing");
    for (qreal ratio : {2.0, 4.17}) {
        const QByteArray at = " at x" + QByteArray::number(ratio);
        QTest::newRow("throw" + at) << ratio << Drawing::Throw;
        QTest::newRow("hit the point" + at) << ratio << Drawing::HitThePoint;
        QTest::newRow("edges" + at) << ratio << Drawing::Edges;
    }
}

// Replayed at a finer ratio, the picture is drawn anew at that resolution:
// the same pixels as drawing it there in the first place, not the coarse
// ones enlarged.
void TestPlotSurface::replayAtAnotherRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(Drawing, drawing);
    PlotSurface screen = dressed(1);
    draw(screen, drawing);
    PlotSurface fine = dressed(ratio);
    screen.replay(fine);
    PlotSurface direct = dressed(ratio);
    draw(direct, drawing);
    QCOMPARE(fine.image(), direct.image());
}

// What was drawn before the last ClearPlot is not drawn again.
void TestPlotSurface::replayStartsAtTheLastClear()
{
    PlotSurface plot = dressed(1);
    draw(plot, Drawing::Throw);
    plot.ClearPlot();
    PlotSurface blank = dressed(1);
    plot.replay(blank);
    QCOMPARE(inkCount(blank.image()), 0);

    draw(plot, Drawing::HitThePoint);
    PlotSurface copy = dressed(1);
    plot.replay(copy);
    QCOMPARE(copy.image(), plot.image());
}

QTEST_MAIN(TestPlotSurface)
#include "test_plotsurface.moc"
