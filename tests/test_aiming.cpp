// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The two aiming angles, and the cases that have none. Expected doubles
// were worked out once, independently, with Python's math module.
#include "model/aiming.h"
#include "model/flight.h"

#include "tests/support/exact.h"

#include <QTest>

#include <cmath>

using namespace ballistics;

class TestAiming : public QObject {
    Q_OBJECT

private slots:
    void angles_data();
    void angles();
    void noAngles_data();
    void noAngles();
};

void TestAiming::angles_data()
{
    QTest::addColumn<double>("v0");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("steep");
    QTest::addColumn<double>("flat");
    QTest::addColumn<int>("steepDegrees");
    QTest::addColumn<int>("flatDegrees");

    QTest::newRow("ground point") << 20.0 << 20.0 << 0.0 << 0x1.5080c093bf102p+0
                                  << 0x1.067bd2c20f05ap-2 << 75 << 14;
    QTest::newRow("raised point") << 20.0 << 30.0 << 5.0 << 0x1.1ac38c48eb303p+0
                                  << 0x1.4346b007a1ae3p-1 << 63 << 36;
    QTest::newRow("near point") << 10.0 << 5.0 << 2.0 << 0x1.463b72458fbe4p+0
                                << 0x1.5a9a4158a2148p-1 << 73 << 38;
    QTest::newRow("below the launch height")
        << 20.0 << 10.0 << -3.0 << 0x1.73886d29d378dp+0 << -0x1.602d0bf05b1b6p-3 << 83 << -10;
    // Behind the launch point both formulas still apply as written.
    QTest::newRow("behind") << 20.0 << -20.0 << 0.0 << -0x1.5080c093bf102p+0
                            << -0x1.067bd2c20f05ap-2 << -76 << -15;
    // A discriminant whose square root, rounded first to the x87's 64 bits
    // and then to 53 (as MinGW-w64's library sqrt does), is one unit off,
    // and both angles with it.
    QTest::newRow("square root rounded once")
        << 20.0 << 26.0 << -7.5 << 0x1.4261cf593d0b8p+0 << 0x1.f63ab012a6d3cp-6 << 72 << 1;
    // The discriminant is exactly 0: one angle, given twice.
    QTest::newRow("edge of reach") << 10.0 << 0x1.46329f505d1b6p+3 << 0.0 << 0x1.921fb54442d18p-1
                                   << 0x1.921fb54442d18p-1 << 45 << 45;
}

void TestAiming::angles()
{
    QFETCH(double, v0);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, steep);
    QFETCH(double, flat);
    QFETCH(int, steepDegrees);
    QFETCH(int, flatDegrees);

    const auto solution = AimAngles(v0, x, y);
    QVERIFY(solution);
    QCOMPARE_BITS(solution->steep, steep);
    QCOMPARE_BITS(solution->flat, flat);
    QCOMPARE(std::floor(RadToDeg(solution->steep)), steepDegrees);
    QCOMPARE(std::floor(RadToDeg(solution->flat)), flatDegrees);
}

void TestAiming::noAngles_data()
{
    QTest::addColumn<double>("v0");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");

    QTest::newRow("out of reach") << 10.0 << 30.0 << 0.0;
    QTest::newRow("too high") << 20.0 << 0.5 << 30.0;
    QTest::newRow("straight above") << 20.0 << 0.0 << 5.0;
    QTest::newRow("the launch point") << 20.0 << 0.0 << 0.0;
    QTest::newRow("no speed") << 0.0 << 20.0 << 5.0;
    QTest::newRow("overflowing speed") << 1e200 << 20.0 << 5.0;
    QTest::newRow("infinite distance") << 20.0 << HUGE_VAL << 0.0;
    QTest::newRow("NaN height") << 20.0 << 20.0 << std::nan("");
}

void TestAiming::noAngles()
{
    QFETCH(double, v0);
    QFETCH(double, x);
    QFETCH(double, y);
    QVERIFY(!AimAngles(v0, x, y));
}

QTEST_APPLESS_MAIN(TestAiming)
#include "test_aiming.moc"
