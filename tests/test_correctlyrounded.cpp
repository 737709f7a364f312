// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The model's elementary functions give the double nearest the exact
// value, where a platform's maths library may round the other way. The
// expected doubles were worked out independently: the exact decimal value
// of the argument, the function to 80 digits with bc, and the nearest
// double of that by Python's correctly rounded conversion (powers exactly,
// with Python's decimal module).
#include "model/correctlyrounded.h"

#include "tests/support/exact.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace ballistics;

class TestCorrectlyRounded : public QObject {
    Q_OBJECT

private slots:
    void functions_data();
    void functions();
    void powers_data();
    void powers();
};

void TestCorrectlyRounded::functions_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");

    // glibc 2.36 rounds each of these four the other way.
    QTest::newRow("sin") << "sin" << 0x1.761777c732dfcp-2 << 0x1.6dd36ce7dcb17p-2;
    QTest::newRow("cos") << "cos" << 0x1.43d865852eb83p+0 << 0x1.3441f8eb997ffp-2;
    QTest::newRow("tan") << "tan" << 0x1.6d53e007c3327p+0 << 0x1.ba31489981e83p+2;
    QTest::newRow("atan") << "atan" << 0x1.1b412eed67e9bp-4 << 0x1.1acdebdb12eacp-4;
    // MinGW-w64's library square root, which rounds through the x87's 64
    // bits, rounds this one the other way.
    QTest::newRow("sqrt") << "sqrt" << 0x1.2c6632595e072p+17 << 0x1.882dd50f10cbdp+8;
    // The throw's angle of 45 degrees with pi as 3.14.
    QTest::newRow("sin of 45 degrees") << "sin" << 0x1.91eb860000000p-1 << 0x1.69e4fe1908b92p-1;
    QTest::newRow("sine keeps a negative zero") << "sin" << -0.0 << -0.0;
    QTest::newRow("tangent keeps a negative zero") << "tan" << -0.0 << -0.0;
    QTest::newRow("arctangent of infinity")
        << "atan" << std::numeric_limits<double>::infinity() << 0x1.921fb54442d18p+0;
    QTest::newRow("cosine of a subnormal") << "cos" << 0x0.0000000000001p-1022 << 1.0;
}

void TestCorrectlyRounded::functions()
{
    QFETCH(QString, function);
    QFETCH(double, x);
    QFETCH(double, expected);
    const double result = function == "sin" ? cr::sin(x)
        : function == "cos"                 ? cr::cos(x)
        : function == "tan"                 ? cr::tan(x)
        : function == "sqrt"                ? cr::sqrt(x)
                                            : cr::atan(x);
    QCOMPARE_BITS(result, expected);
}

void TestCorrectlyRounded::powers_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("expected");

    QTest::newRow("a square is the rounded product") << 20.0 << 2 << 400.0;
    // (x * x) * (x * x) rounds twice, and here the other way.
    QTest::newRow("fourth power, rounded once")
        << 0x1.2d012661adb48p+5 << 4 << 0x1.e94be02545c0ap+20;
    // Below the normal range the result rounds once, to the subnormal.
    QTest::newRow("subnormal fourth power")
        << 0x1.f4d8259a6137ap-265 << 4 << 0x0.000000003a9a1p-1022;
    // Rounded first to 53 bits and then to the subnormal, it would come out
    // one unit larger.
    QTest::newRow("subnormal fourth power, not rounded twice")
        << 0x1.38d0a1cae49ecp-257 << 4 << 0x0.08eaeadc080ddp-1022;
    QTest::newRow("too small for a double") << 0x1.0b1df1ebef952p-269 << 4 << 0.0;
    QTest::newRow("too large for a double")
        << 1e200 << 2 << std::numeric_limits<double>::infinity();
    QTest::newRow("square of a negative zero") << -0.0 << 2 << 0.0;
}

void TestCorrectlyRounded::powers()
{
    QFETCH(double, x);
    QFETCH(int, n);
    QFETCH(double, expected);
    QCOMPARE_BITS(cr::pow(x, n), expected);
}

QTEST_APPLESS_MAIN(TestCorrectlyRounded)
#include "test_correctlyrounded.moc"
