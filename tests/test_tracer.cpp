// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The tracer: its sample times, and that its picture is exactly that of
// drawing every sample as a dot of its own.
#include "model/flight.h"
#include "plot/frames.h"
#include "plot/plotsurface.h"
#include "plot/tracer.h"
#include "tests/support/drawingarea.h"
#include "tests/support/exact.h"
#include "tests/support/imagetools.h"

#include <QTest>

#include <cmath>

using namespace ballistics;
using testing::inkCount;
using testing::isInk;
using testing::kH;
using testing::kW;

namespace {

// The plain way: one PlotDot for each sample.
QImage dotByDot(double v0, double radians, double offset, qreal ratio)
{
    PlotSurface plot(kW, kH, ratio);
    for (double t = 0; t <= 10; t += 0.0001) {
        const Position p = PositionAt(v0, radians, t);
        plot.PlotDot(p.x, p.y - offset);
    }
    return plot.image();
}

} // namespace

class TestTracer : public QObject {
    Q_OBJECT

private slots:
    void sampleTimes();
    void noSpeedFallsStraightDown();
    void throwLeavesThroughTheRightEdge();
    void sameDotsAsDrawingEverySample_data();
    void sameDotsAsDrawingEverySample();
    void positionsHaveTheBitsOfPositionAt_data();
    void positionsHaveTheBitsOfPositionAt();
    void currentPointIsTheLastSample();
};

// t = 0, then t advances by adding the double nearest 0.0001 to itself
// while t <= 10: every time is its predecessor plus the step, to the bit,
// which a count times the step would not be.
void TestTracer::sampleTimes()
{
    std::vector<double> times;
    forEachSampleTime([&](double t) { times.push_back(t); });
    QCOMPARE(times.size(), std::size_t(100001));
    QCOMPARE_BITS(times.front(), 0.0);
    int sums = 0;
    for (std::size_t i = 1; i < times.size(); ++i)
        sums += testing::sameBits(times[i], times[i - 1] + 0.0001) ? 1 : 0;
    QCOMPARE(sums, 100000);
    QVERIFY(!testing::sameBits(times[7], 7 * 0.0001));
    // The last time lies just under 10, and one more step would pass it.
    QVERIFY(times.back() < 10);
    QVERIFY(times.back() + 0.0001 > 10);
}

// Without speed the projectile drops from the launch point: y = -g t^2 / 2.
void TestTracer::noSpeedFallsStraightDown()
{
    PlotSurface plot(kW, kH);
    TraceTrajectory(plot, 0, DegToRad(45), kPointFrameOffset);
    const QImage& image = plot.image();
    const int ground = int(plot.map().toPixel(0, -kPointFrameOffset).y);
    QCOMPARE(testing::inkIn(image, QRect(2, 0, kW - 2, kH)), 0);
    QCOMPARE(testing::inkIn(image, QRect(0, 0, 2, ground - 1)), 0);
    for (int y = ground; y < kH; ++y)
        QVERIFY(isInk(image, 0, y));
}

// The path would meet the ground at 40.77, so it reaches the right edge
// 0.76 above the ground line.
void TestTracer::throwLeavesThroughTheRightEdge()
{
    PlotSurface plot(kW, kH);
    TraceTrajectory(plot, 20, DegToRad(45), kThrowFrameOffset);
    const QImage& image = plot.image();
    const int ground = int(plot.map().toPixel(0, 0).y);
    const int exit = int(plot.map().toPixel(40, HeightAtDistance(20, 45, 40)).y);
    // Falling steeply there, the path's 3-pixel dots span some 8 rows of
    // the last column.
    QVERIFY(exit + 12 < ground);
    QVERIFY(isInk(image, kW - 1, exit));
    for (int y = 0; y < kH; ++y)
        if (isInk(image, kW - 1, y))
            QVERIFY2(std::abs(y - exit) <= 12, qPrintable(QString::number(y)));
    // The top of the path is at 10.19, just above the window.
    QVERIFY(!isInk(image, kW / 2, 0));
    QVERIFY(isInk(image, int(plot.map().toPixel(10, 7.64).x), int(plot.map().toPixel(10, 7.64).y)));
}

void TestTracer::sameDotsAsDrawingEverySample_data()
{
    QTest::addColumn<double>("v0");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("offset");
    QTest::addColumn<qreal>("ratio");

    QTest::newRow("throw") << 20.0 << 45.0 << 0.0 << 1.0;
    QTest::newRow("throw at x2") << 20.0 << 45.0 << 0.0 << 2.0;
    QTest::newRow("steep") << 20.0 << 85.0 << 4.0 << 1.0;
    QTest::newRow("flat") << 20.0 << 3.0 << 4.0 << 1.0;
    QTest::newRow("negative angle") << 20.0 << -30.0 << 0.0 << 1.0;
    QTest::newRow("slow") << 1.0 << 60.0 << 0.0 << 2.0;
    QTest::newRow("off the canvas") << 300.0 << 45.0 << 0.0 << 1.0;
    QTest::newRow("backwards") << 20.0 << 120.0 << 4.0 << 1.0;
    QTest::newRow("x1.5") << 14.0 << 70.0 << 4.0 << 1.5;
}

void TestTracer::sameDotsAsDrawingEverySample()
{
    QFETCH(double, v0);
    QFETCH(double, degrees);
    QFETCH(double, offset);
    QFETCH(qreal, ratio);
    PlotSurface plot(kW, kH, ratio);
    TraceTrajectory(plot, v0, DegToRad(degrees), offset);
    QCOMPARE(plot.image(), dotByDot(v0, DegToRad(degrees), offset, ratio));
}

void TestTracer::positionsHaveTheBitsOfPositionAt_data()
{
    QTest::addColumn<double>("v0");
    QTest::addColumn<double>("radians");
    QTest::addColumn<double>("offset");

    QTest::newRow("throw") << 20.0 << DegToRad(45) << 0.0;
    QTest::newRow("steep, point frame") << 20.0 << 1.3144 << 4.0;
    QTest::newRow("odd speed") << 37.3 << 0.7071 << 4.0;
    QTest::newRow("below the launch height") << 20.0 << -0.1719 << 4.0;
}

// Every dot of a path, to the bit, where PositionAt puts it: the batches
// are vectorised (and built for AVX2), and no multiply and add of the
// formula may be fused there.
void TestTracer::positionsHaveTheBitsOfPositionAt()
{
    QFETCH(double, v0);
    QFETCH(double, radians);
    QFETCH(double, offset);
    const Flight flight(v0, radians);
    int same = 0;
    QString first;
    forEachSampleBatch([&](const double* times, int n) {
        double xs[kSampleBatch];
        double ys[kSampleBatch];
        pathPositions(flight, times, n, offset, xs, ys);
        for (int i = 0; i < n; ++i) {
            const Position p = PositionAt(v0, radians, times[i]);
            if (testing::sameBits(xs[i], p.x) && testing::sameBits(ys[i], p.y - offset))
                ++same;
            else if (first.isEmpty())
                first = QStringLiteral("the dot at t = %1 is at %2, %3, not at %4, %5")
                            .arg(testing::bitsText(times[i]), testing::bitsText(xs[i]),
                                 testing::bitsText(ys[i]), testing::bitsText(p.x),
                                 testing::bitsText(p.y - offset));
        }
    });
    QVERIFY2(first.isEmpty(), qPrintable(first));
    QCOMPARE(same, 100001);
}

// Text written after a path sits where its last dot was.
void TestTracer::currentPointIsTheLastSample()
{
    // A lob that comes down inside the window at t = 10.
    const double v0 = 49.1;
    const double a = DegToRad(87.5);
    PlotSurface traced(kW, kH);
    TraceTrajectory(traced, v0, a, 0);
    const QImage path = traced.image().copy();
    traced.PlotText(7);
    QVERIFY(traced.image() != path);

    PlotSurface plain(kW, kH);
    TraceTrajectory(plain, v0, a, 0);
    double last = 0;
    forEachSampleTime([&](double t) { last = t; });
    const Position p = PositionAt(v0, a, last);
    plain.PlotDot(p.x, p.y);
    plain.PlotText(7);
    QCOMPARE(traced.image(), plain.image());
}

QTEST_MAIN(TestTracer)
#include "test_tracer.moc"
