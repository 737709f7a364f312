// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Edge values through the real commands: each row puts one text into all
// nine input fields, then clicks the three buttons. Expected texts were
// worked out once, independently, in Python with the same formulas.
#include "tests/support/windowdriver.h"

#include <QTest>

using testing::WindowDriver;

// Gives each row a fresh window and compares six output fields as the buttons are clicked. The
// four throw outputs are checked after every click, so a later command that disturbs them fails
// the row. Text8 and Text9 must stay empty until Command1, the last click, fills them. The rows
// cover overflow, underflow, a negative zero, rounding and text that is only partly a number.
class TestEdgeValues : public QObject {
    Q_OBJECT

private slots:
    void commands_data();
    void commands();
};

void TestEdgeValues::commands_data()
{
    QTest::addColumn<QString>("text");
    // After "Бросок": txtX, txtM, Text2, Text5; after "Попасть по точке":
    // Text8, Text9.
    QTest::addColumn<QStringList>("outputs");

    const QString hit = QStringLiteral("Попадание");
    const QString shortOf = QStringLiteral("Недолет");
    const QString over = QStringLiteral("Перелет");
    const QStringList none{"", "", "", "", "", ""};
    const QStringList zeros{"0", hit, "0", "", "", ""};

    // 1e308 is a finite double but its square is not, so the outputs stay empty just as for 1e400,
    // which overflows on reading.
    QTest::newRow("1e308") << "1e308" << none;
    QTest::newRow("-1e308") << "-1e308" << none;
    QTest::newRow("1e400") << "1e400" << none;
    QTest::newRow("-1e400") << "-1e400" << none;
    QTest::newRow("1e-400") << "1e-400" << zeros;
    // The smallest double above zero: the range still prints as 0, but the verdict is "Недолет"
    // where a true zero gives "Попадание".
    QTest::newRow("4.9e-324") << "4.9e-324" << QStringList{"0", shortOf, "0", "", "0", "0"};
    QTest::newRow("nan") << "nan" << zeros;
    // The word reads as 0, unlike 1e400, whose digits overflow and leave the outputs empty.
    QTest::newRow("inf") << "inf" << zeros;
    QTest::newRow("-0") << "-0" << zeros;
    QTest::newRow("1e15") << "1e15" << QStringList{"-69061976995449792965839421440",
                                                   shortOf,
                                                   "6739943798692047702244458496",
                                                   shortOf,
                                                   "90",
                                                   "45"};
    // 2^53 + 1 has no double of its own and rounds to 9007199254740992.
    QTest::newRow("9007199254740993")
        << "9007199254740993" << QStringList{"7654544222221046161186972762112",
                                             over,
                                             "2850244606172520425629427957760",
                                             hit,
                                             "90",
                                             "45"};
    // Leading spaces are skipped and reading stops at the x, so every field holds 75: 75 * 75 *
    // sin(150 degrees) / 9.81 is about 286.7, shown as 287.
    QTest::newRow("  7.5e1xyz") << "  7.5e1xyz"
                                << QStringList{"287", over, "267", over, "85", "49"};
    QTest::newRow("30,000 digits") << QString(30000, '9') << none;
    QTest::newRow("-") << "-" << zeros;
    QTest::newRow(".") << "." << zeros;
    QTest::newRow("e5") << "e5" << zeros;
}

void TestEdgeValues::commands()
{
    QFETCH(QString, text);
    QFETCH(QStringList, outputs);
    WindowDriver driver;
    for (const char* name : ballistics::inputFieldNames())
        driver.field(name)->setText(text);
    const char* throwFields[] = {"txtX", "txtM", "Text2", "Text5"};

    driver.click("CmdCalc");
    for (int i = 0; i < 4; ++i)
        QCOMPARE(driver.text(throwFields[i]), outputs[i]);

    driver.click("Command2");
    for (int i = 0; i < 4; ++i)
        QCOMPARE(driver.text(throwFields[i]), outputs[i]);
    // This has to come before the Command1 click, which may fill both fields.
    QCOMPARE(driver.text("Text8"), QString());
    QCOMPARE(driver.text("Text9"), QString());

    driver.click("Command1");
    QCOMPARE(driver.text("Text8"), outputs[4]);
    QCOMPARE(driver.text("Text9"), outputs[5]);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(driver.text(throwFields[i]), outputs[i]);
}

QTEST_MAIN(TestEdgeValues)
#include "test_edgevalues.moc"
