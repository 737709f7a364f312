// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// "Бросок" clicked on the window: its four output fields and whether the
// throw's picture is drawn.
#include "tests/support/imagetools.h"
#include "tests/support/windowdriver.h"

#include <QLocale>
#include <QTest>

using testing::WindowDriver;

class TestThrowCommand : public QObject {
    Q_OBJECT

private slots:
    void results_data();
    void results();
    void noStaleResults();
    void outputsStayEditable();
    void userLocaleInForce();
};

void TestThrowCommand::results_data()
{
    QTest::addColumn<QStringList>("inputs");  // V0, A, S, L, X1, H1, L1
    QTest::addColumn<QStringList>("outputs"); // txtX, txtM, Text2, Text5
    QTest::addColumn<bool>("picture");

    QTest::newRow("20 at 45") << QStringList{"20", "45", "35", "10", "20", "5", "5"}
                              << QStringList{"40", "Попадание", "10", "Перелет"} << true;
    // 35.30 lies beyond 35 although the field shows 35.
    QTest::newRow("20 at 30") << QStringList{"20", "30", "30", "5", "10", "2", "3"}
                              << QStringList{"35", "Перелет", "5", "Попадание"} << true;
    QTest::newRow("15 at 60") << QStringList{"15", "60", "15", "5", "10", "5", "5"}
                              << QStringList{"19", "Попадание", "8", "Попадание"} << true;
    QTest::newRow("100 at 90") << QStringList{"100", "90", "", "", "", "", ""}
                               << QStringList{"1", "Перелет", "509", "Попадание"} << true;
    QTest::newRow("short of both") << QStringList{"10", "45", "20", "5", "15", "3", "2"}
                                   << QStringList{"10", "Недолет", "2", "Недолет"} << true;
    // The range is exactly 40.77470500302689.
    QTest::newRow("range on the near end")
        << QStringList{"20", "45", "40.77470500302689", "0", "", "", ""}
        << QStringList{"40", "Попадание", "10", "Попадание"} << true;
    QTest::newRow("range on the far end")
        << QStringList{"20", "45", "0", "40.77470500302689", "", "", ""}
        << QStringList{"40", "Попадание", "10", "Попадание"} << true;
    QTest::newRow("range a bit short")
        << QStringList{"20", "45", "40.774705003026895", "0", "", "", ""}
        << QStringList{"40", "Недолет", "10", "Попадание"} << true;
    // A path already below the ground at X1 is judged by its parabola.
    QTest::newRow("below ground at the target")
        << QStringList{"20", "45", "35", "10", "50", "0", "100"}
        << QStringList{"40", "Попадание", "10", "Недолет"} << true;
    QTest::newRow("negative length") << QStringList{"20", "45", "30", "-5", "20", "12", "-1"}
                                     << QStringList{"40", "Перелет", "10", "Недолет"} << true;
    // The first comparison decides: 40.77 < S, though S + L is no number.
    QTest::newRow("target at infinity")
        << QStringList{"20", "45", "1e400", "-1e400", "20", "5", "5"}
        << QStringList{"40", "Недолет", "10", "Перелет"} << true;
    QTest::newRow("endless targets") << QStringList{"20", "45", "35", "1e400", "20", "5", "1e400"}
                                     << QStringList{"40", "Попадание", "10", "Попадание"} << true;
    QTest::newRow("all empty") << QStringList{"", "", "", "", "", "", ""}
                               << QStringList{"0", "Попадание", "0", ""} << false;
    QTest::newRow("no speed") << QStringList{"0", "45", "35", "10", "20", "5", "5"}
                              << QStringList{"0", "Недолет", "0", ""} << false;
    // The range and the peak overflow; the height at 20 m is 20 tan(A).
    QTest::newRow("overflowing speed") << QStringList{"1e200", "45", "35", "10", "20", "5", "5"}
                                       << QStringList{"", "", "", "Перелет"} << false;
    QTest::newRow("infinite angle") << QStringList{"20", "1e400", "35", "10", "20", "5", "5"}
                                    << QStringList{"", "", "", ""} << false;
}

void TestThrowCommand::results()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, outputs);
    QFETCH(bool, picture);

    WindowDriver driver;
    driver.typeInputs(inputs);
    driver.click("CmdCalc");

    QCOMPARE(driver.text("txtX"), outputs[0]);
    QCOMPARE(driver.text("txtM"), outputs[1]);
    QCOMPARE(driver.text("Text2"), outputs[2]);
    QCOMPARE(driver.text("Text5"), outputs[3]);
    QCOMPARE(testing::inkCount(driver.canvas()) > 0, picture);
    for (const char* untouched : {"Text6", "Text7", "Text8", "Text9"})
        QCOMPARE(driver.text(untouched), QString());
}

// A click whose results have no value leaves no earlier result beside the
// new ones, and no earlier picture.
void TestThrowCommand::noStaleResults()
{
    WindowDriver driver;
    driver.typeExample();
    driver.click("CmdCalc");
    QCOMPARE(driver.text("Text5"), "Перелет");
    QVERIFY(testing::inkCount(driver.canvas()) > 0);

    driver.type("txtV0", "0");
    driver.click("CmdCalc");
    QCOMPARE(driver.text("txtX"), "0");
    QCOMPARE(driver.text("txtM"), "Недолет");
    QCOMPARE(driver.text("Text2"), "0");
    QCOMPARE(driver.text("Text5"), "");
    QCOMPARE(testing::inkCount(driver.canvas()), 0);

    driver.type("txtV0", "1e200");
    driver.click("CmdCalc");
    QCOMPARE(driver.text("txtX"), "");
    QCOMPARE(driver.text("txtM"), "");
    QCOMPARE(driver.text("Text2"), "");
}

// Output fields can be typed into; no command reads them.
void TestThrowCommand::outputsStayEditable()
{
    WindowDriver driver;
    driver.type("txtV0", "20");
    driver.type("txtA", "45");
    driver.type("txtX", "999");
    driver.type("Text2", "abc");
    driver.click("CmdCalc");
    QCOMPARE(driver.text("txtX"), "40");
    QCOMPARE(driver.text("Text2"), "10");
}

// Started as a user of a language with a decimal comma starts the program
// (CTest names the comma), the toolkit has taken that user's locale, so the
// results above were read and written under it.
void TestThrowCommand::userLocaleInForce()
{
    const QByteArray point = qgetenv("BALLISTICS_DECIMAL_POINT");
    if (point.isEmpty())
        QSKIP("started in the C locale");
    QCOMPARE(QLocale::system().decimalPoint(), QString::fromUtf8(point));
}

QTEST_MAIN(TestThrowCommand)
#include "test_throwcommand.moc"
