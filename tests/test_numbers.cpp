// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading numbers from field text and writing whole numbers into it.
#include "numbers/numbers.h"

#include "tests/support/exact.h"

#include <QTest>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

using namespace ballistics;

// Pins down how ReadNumber turns field text into a double and how WriteWhole turns a double into
// whole-number text. Two tables of examples carry most of the rules; separate tests cover very
// long input, a locale with a decimal comma, and the two functions used together. Reading takes
// the longest number at the start of the text, after any blanks, and gives zero if there is none.
// Writing rounds down and keeps every digit.
class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    void readNumber_data();
    void readNumber();
    void readLongNumbers();
    void readUnderCommaLocale();
    void writeWhole_data();
    void writeWhole();
    void writeWholeRoundTrip();
};

void TestNumbers::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("blanks before") << "   7.5" << 7.5;
    QTest::newRow("tab before") << "\t7.5" << 7.5;
    QTest::newRow("exponent") << "7.5e1" << 75.0;
    QTest::newRow("capital exponent") << "7.5E+1" << 75.0;
    QTest::newRow("negative exponent") << "75e-1" << 7.5;
    QTest::newRow("negative") << "-3" << -3.0;
    QTest::newRow("plus") << "+3" << 3.0;
    QTest::newRow("word") << "abc" << 0.0;
    // The comma ends the number like any other foreign character, so the fraction is dropped and
    // 12 is left.
    QTest::newRow("comma") << "12,5" << 12.0;
    QTest::newRow("unit after") << "7.5 m" << 7.5;
    QTest::newRow("blank ends the number") << "1 2" << 1.0;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("point last") << "7." << 7.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("sign and point") << "-." << 0.0;
    QTest::newRow("exponent alone") << "e5" << 0.0;
    // An exponent without digits is not part of the number, so the 1 before it still counts.
    QTest::newRow("exponent without digits") << "1e" << 1.0;
    QTest::newRow("signed exponent without digits") << "1e+" << 1.0;
    QTest::newRow("second point") << "1.2.3" << 1.2;
    QTest::newRow("tenth, correctly rounded") << "0.1" << 0.1;
    // Only the leading 0 is read. The C library's strtod would take the whole text as hexadecimal
    // and give 16, and it would also accept the words in the rows below.
    QTest::newRow("hexadecimal") << "0x10" << 0.0;
    QTest::newRow("inf") << "inf" << 0.0;
    QTest::newRow("infinity") << "-infinity" << 0.0;
    QTest::newRow("nan") << "nan" << 0.0;
    QTest::newRow("blank after the sign") << "- 3" << 0.0;
    QTest::newRow("leading zeros") << "007" << 7.0;
    QTest::newRow("negative zero") << "-0" << -0.0;
    QTest::newRow("overflow") << "1e400" << inf;
    QTest::newRow("negative overflow") << "-1e400" << -inf;
    QTest::newRow("huge exponent") << "1e99999999999999999999" << inf;
    QTest::newRow("underflow") << "1e-400" << 0.0;
    QTest::newRow("negative underflow") << "-1e-400" << -0.0;
    // Beyond the range, the place of the first digit decides the side.
    QTest::newRow("overflow after zeros") << "0.001e312" << inf;
    // The value is 1e-325, less than half the smallest subnormal of about 4.9e-324, so it rounds
    // to zero although six digits stand before the exponent.
    QTest::newRow("underflow of a long whole number") << "100000e-330" << 0.0;
    // With no digit other than zero the result is zero, however large the exponent.
    QTest::newRow("zero with a huge exponent") << "0.000e99999" << 0.0;
    QTest::newRow("smallest subnormal") << "4.9e-324" << std::numeric_limits<double>::denorm_min();
    QTest::newRow("largest double")
        << "1.7976931348623157e308" << std::numeric_limits<double>::max();
    // The number lies halfway between the doubles 9007199254740992 and 9007199254740994; the tie
    // goes to the one whose last significand bit is 0.
    QTest::newRow("2^53 + 1, ties to even") << "9007199254740993" << 9007199254740992.0;
    QTest::newRow("trailing letters") << "  7.5e1xyz" << 75.0;
    QTest::newRow("Cyrillic after") << "20м/с" << 20.0;
}

void TestNumbers::readNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // Plain QCOMPARE accepts doubles that differ by about one part in 10^12, which would hide an
    // error in the last bit.
    QCOMPARE_BITS(ReadNumber(text.toStdString()), value);
}

// Length alone must not decide the result: 30000 nines overflow, a 1 after 30000 decimal zeros
// underflows, but 30000 leading zeros before 25 change nothing.
void TestNumbers::readLongNumbers()
{
    QCOMPARE_BITS(ReadNumber(std::string(30000, '9')), std::numeric_limits<double>::infinity());
    QCOMPARE_BITS(ReadNumber("0." + std::string(30000, '0') + "1"), 0.0);
    QCOMPARE_BITS(ReadNumber(std::string(30000, '0') + "25"), 25.0);
}

// The decimal point is '.' under any locale the program runs in, one with
// a decimal comma included. CTest builds such a locale of its own and names
// it in BALLISTICS_COMMA_LOCALE.
void TestNumbers::readUnderCommaLocale()
{
    const QByteArray name = qgetenv("BALLISTICS_COMMA_LOCALE");
    if (name.isEmpty())
        QSKIP("BALLISTICS_COMMA_LOCALE names no locale with a decimal comma");
    // The returned string belongs to the C library and a later setlocale call may overwrite it,
    // hence the copy.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    QVERIFY2(std::setlocale(LC_ALL, name.constData()), name.constData());
    // The locale is in force: the C library itself now reads a comma.
    const double libraryReads = std::strtod("0,5", nullptr);
    const double tenth = ReadNumber("0.1");
    const double comma = ReadNumber("12,5");
    const double exponent = ReadNumber("  7.5e1xyz");
    // The locale is put back before any comparison, because a failing one returns at once and
    // would leave the decimal comma in force for the tests that follow.
    std::setlocale(LC_ALL, saved.c_str());
    QCOMPARE_BITS(libraryReads, 0.5);
    QCOMPARE_BITS(tenth, 0.1);
    QCOMPARE_BITS(comma, 12.0);
    QCOMPARE_BITS(exponent, 75.0);
}

void TestNumbers::writeWhole_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("range") << 40.77 << "40";
    // Rounding goes down, not towards zero: -0.5 gives -1, and -9.86 in the next row gives -10.
    QTest::newRow("negative half") << -0.5 << "-1";
    QTest::newRow("negative") << -9.86 << "-10";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    // The largest double below 1 must still give 0; rounding to fewer digits before taking the
    // whole part would give 1.
    QTest::newRow("just under one") << 0.9999999999999999 << "0";
    QTest::newRow("whole") << 75.0 << "75";
    QTest::newRow("10^15") << 1e15 << "1000000000000000";
    QTest::newRow("2^53") << 9007199254740992.0 << "9007199254740992";
    // The double nearest to 1e300 is not exactly that power of ten, so the exact value has other
    // digits after the first zeros.
    QTest::newRow("1e300, every digit")
        << 1e300
        << QString("10000000000000000525047602552044202487044685811081591549158541155118"
                   "02457988908195786371375080447864043704443832883878176942523235360430"
                   "57564479218478670698284838720092657580373783023379478809005936895323"
                   "49707999450811190389676408800746527427801424945792587888200568428381"
                   "15669472196386865459400540160");
    QTest::newRow("most negative")
        << -1.7976931348623157e308
        << QString("-1797693134862315708145274237317043567980705675258449965989174768031"
                   "57260780028538760589558632766878171540458953514382464234321326889464"
                   "18276846754670353751698604991057655128207624549009038932894407586850"
                   "84551339423045832369032229481658085593321233482747978262041447231687"
                   "38177180919299881250404026184124858368");
    // Infinities and NaN have no whole part to write and give an empty text.
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "";
    QTest::newRow("negative infinity") << -std::numeric_limits<double>::infinity() << "";
    QTest::newRow("NaN") << std::nan("") << "";
}

void TestNumbers::writeWhole()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(WriteWhole(value)), text);
}

void TestNumbers::writeWholeRoundTrip()
{
    // Reading the text back must give the floor exactly: -123456.75 is written as -123457 and read
    // as that. The large values are already whole and come back unchanged.
    for (const double value : {-1e308, -123456.75, -1.5, 3.25, 4.5e15, 1.234e200})
        QCOMPARE_BITS(ReadNumber(WriteWhole(value)), std::floor(value));
}

// These tests use no event loop or widgets, so they run without an application object.
QTEST_APPLESS_MAIN(TestNumbers)
#include "test_numbers.moc"
