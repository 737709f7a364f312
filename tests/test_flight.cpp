// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The flight formulas, pinned to the last bit where whole-number outputs
// depend on it. Expected doubles were worked out once, independently, with
// Python's math module on the same formulas.
#include "model/flight.h"

#include "tests/support/exact.h"

#include <QTest>

#include <cmath>

using namespace ballistics;

// Calls the flight formulas directly and compares their doubles bit for bit, so even a reordered
// multiplication that rounds differently can fail a row. Range, peak and height at a distance take
// the angle in degrees, while the position at a time takes radians, which one row gets through
// DegToRad. Inputs for which a formula has no value are kept apart in noValue, where the result
// need only be infinite or NaN.
class TestFlight : public QObject {
    Q_OBJECT

private slots:
    void constants();
    void throwFormulas_data();
    void throwFormulas();
    void heightAtDistance_data();
    void heightAtDistance();
    void positionAt_data();
    void positionAt();
    void angleConversions();
    void noValue_data();
    void noValue();
};

void TestFlight::constants()
{
    // Both constants are the single-precision values nearest 9.81 and 3.14, widened to double;
    // writing 9.81 as a double literal would change the last digits of large results.
    QCOMPARE_BITS(kGravity, 9.81000041961669921875);
    QCOMPARE_BITS(kPi, 3.1400001049041748046875);
    // Doubling only raises the binary exponent, so no rounding enters here.
    QCOMPARE_BITS(kTwoGravity, 2 * kGravity);
}

void TestFlight::throwFormulas_data()
{
    QTest::addColumn<double>("v0");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("range");
    QTest::addColumn<double>("peak");

    // By hand, 20 * 20 * sin(90 degrees) / 9.81 is about 40.8 for the range, and 400 * 0.5 / 19.62
    // about 10.2 for the peak.
    QTest::newRow("20 at 45") << 20.0 << 45.0 << 0x1.4632988960627p+5 << 0x1.45f020ce30d64p+3;
    QTest::newRow("20 at 30") << 20.0 << 30.0 << 0x1.1a68ae7014310p+5 << 0x1.45e5da6cd8b54p+2;
    QTest::newRow("15 at 60") << 15.0 << 60.0 << 0x1.3e0089c28bd72p+4 << 0x1.130f8296fca4fp+3;
    // pi taken as 3.14 leaves a range at 90 degrees.
    QTest::newRow("100 at 90") << 100.0 << 90.0 << 0x1.9f96a4f23f0c7p+0 << 0x1.fdaf03bfbbf13p+8;
    QTest::newRow("flat") << 20.0 << 0.0 << 0.0 << 0.0;
    // Past 90 degrees the doubled angle has a negative sine, so the range is negative while the
    // peak stays positive.
    QTest::newRow("backwards") << 20.0 << 135.0 << -0x1.463262517c4b9p+5 << 0x1.46fa1acbd48d9p+3;
    QTest::newRow("no speed") << 0.0 << 45.0 << 0.0 << 0.0;
}

void TestFlight::throwFormulas()
{
    QFETCH(double, v0);
    QFETCH(double, degrees);
    QFETCH(double, range);
    QFETCH(double, peak);
    QCOMPARE_BITS(ThrowRange(v0, degrees), range);
    QCOMPARE_BITS(PeakHeight(v0, degrees), peak);
}

void TestFlight::heightAtDistance_data()
{
    QTest::addColumn<double>("v0");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("height");

    // 20 * tan(45 degrees) less a drop of 9.81 * 400 / (2 * 400 * 0.5) leaves about 10.2.
    QTest::newRow("20 at 45, 20 m") << 20.0 << 45.0 << 20.0 << 0x1.45d201e398d30p+3;
    QTest::newRow("20 at 30, 10 m") << 20.0 << 30.0 << 10.0 << 0x1.08ab7590d9eeap+2;
    QTest::newRow("at the launch point") << 20.0 << 30.0 << 0.0 << 0.0;
}

void TestFlight::heightAtDistance()
{
    QFETCH(double, v0);
    QFETCH(double, degrees);
    QFETCH(double, x1);
    QFETCH(double, height);
    QCOMPARE_BITS(HeightAtDistance(v0, degrees, x1), height);
}

void TestFlight::positionAt_data()
{
    QTest::addColumn<double>("v0");
    QTest::addColumn<double>("radians");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");

    QTest::newRow("45 degrees, 1.5 s")
        << 20.0 << DegToRad(45) << 1.5 << 0x1.538bde44ce94fp+4 << 0x1.456465aef05b0p+3;
    QTest::newRow("start") << 20.0 << 0.7 << 0.0 << 0.0 << 0.0;
    // No ground: the path goes on below the launch height.
    QTest::newRow("straight down") << 0.0 << 1.0 << 2.0 << 0.0 << -2 * kGravity;
}

void TestFlight::positionAt()
{
    QFETCH(double, v0);
    QFETCH(double, radians);
    QFETCH(double, t);
    QFETCH(double, x);
    QFETCH(double, y);
    const Position p = PositionAt(v0, radians, t);
    QCOMPARE_BITS(p.x, x);
    QCOMPARE_BITS(p.y, y);
    // The Flight object must give the same bits as the free function, so that callers can use
    // either.
    const Position q = Flight(v0, radians).at(t);
    QCOMPARE_BITS(q.x, x);
    QCOMPARE_BITS(q.y, y);
}

void TestFlight::angleConversions()
{
    // 45 / 180 is exactly a quarter, so the result is kPi / 4 with no rounding.
    QCOMPARE_BITS(DegToRad(45), 0x1.91eb86p-1);
    QCOMPARE_BITS(RadToDeg(1), 0x1.ca99451c4d25ep+5);
    // The short pi cancels out on the way back, so the round trip returns exactly 180.
    QCOMPARE_BITS(RadToDeg(DegToRad(180)), 180.0);
}

// Where a formula has no value it gives a value that is not finite, which
// the commands turn into an empty field.
void TestFlight::noValue_data()
{
    QTest::addColumn<double>("v0");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("x1");

    QTest::newRow("no speed") << 0.0 << 45.0 << 20.0;
    QTest::newRow("no speed, no distance") << 0.0 << 45.0 << 0.0;
    // 1e-200 squared would be 1e-400, which underflows to 0 and leaves the same case as no speed.
    QTest::newRow("speed squared underflows") << 1e-200 << 45.0 << 1.0;
    QTest::newRow("overflowing speed") << 1e200 << 45.0 << 1.0;
}

void TestFlight::noValue()
{
    QFETCH(double, v0);
    QFETCH(double, degrees);
    QFETCH(double, x1);
    // The speed picks the formula: only the 1e200 row, whose square overflows, goes to the range.
    // The slow rows need the height, because the range at zero speed is a finite 0.
    if (v0 > 1)
        QVERIFY(!std::isfinite(ThrowRange(v0, degrees)));
    else
        QVERIFY(!std::isfinite(HeightAtDistance(v0, degrees, x1)));
}

QTEST_APPLESS_MAIN(TestFlight)
#include "test_flight.moc"
