// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// "Показать точку" and "Попасть по точке" clicked on the window, and the
// canvas keeping its picture.
#include "model/aiming.h"
#include "model/flight.h"
#include "platform/windowwait.h"
#include "tests/support/imagetools.h"
#include "tests/support/probes.h"
#include "tests/support/windowdriver.h"
#include "ui/canvas.h"

#include <QTest>

using testing::kPointFrame;
using testing::WindowDriver;

namespace {

testing::Picture pictureOf(WindowDriver& driver)
{
    return {driver.canvas(), driver.canvasFont()};
}

// The circle's outline around the point (x, y) of the point frame.
bool ringAround(const testing::Picture& picture, double x, double y)
{
    return picture.ringShows(x, y - kPointFrame, 0.5);
}

// Nothing on the canvas but the point frame's axes with their labels and
// the circle around the point: no ink farther than the circle's outline
// from its centre, 22 pixels from the height axis or 16 from the ground.
bool onlyAxesAndCircle(const testing::Picture& picture, const QImage& canvas, double x, double y)
{
    const QPointF centre = picture.at(x, y - kPointFrame);
    const double reach = picture.across(0.5) + 4;
    const double ground = picture.at(0, -kPointFrame).y();
    for (int py = 0; py < canvas.height(); ++py)
        for (int px = 0; px < canvas.width(); ++px) {
            const bool nearCircle = std::abs(px - centre.x()) <= reach
                && std::abs(py - centre.y()) <= reach;
            const bool nearAxes = px < 22 || std::abs(py - ground) < 16;
            if (picture.ink(px, py) && !nearCircle && !nearAxes)
                return false;
        }
    return true;
}

} // namespace

class TestPointCommands : public QObject {
    Q_OBJECT

private slots:
    void showPoint_data();
    void showPoint();
    void showPointReplacesThePicture();
    void hitPoint_data();
    void hitPoint();
    void hitPointOnTheEdgeOfReach();
    void hitPointOutOfReach_data();
    void hitPointOutOfReach();
    void pictureSurvivesHideAndShow();
};

void TestPointCommands::showPoint_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");

    QTest::newRow("empty: the ground point at 0") << ""
                                                  << "";
    QTest::newRow("mid canvas") << "20"
                                << "5";
}

// The circle and the point frame's axes, nothing else, and no field
// written.
void TestPointCommands::showPoint()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    WindowDriver driver;
    driver.type("Text6", x);
    driver.type("Text7", y);
    driver.click("Command2");

    const testing::Picture picture = pictureOf(driver);
    const double px = x.toDouble();
    const double py = y.toDouble();
    if (px != 0 || py != 0) {
        QVERIFY(ringAround(picture, px, py));
    } else {
        // Around the crossing of the axes, off both axis lines.
        QVERIFY(picture.inkNear(picture.at(0, -kPointFrame) + QPointF(4, -4), 0));
        QVERIFY(!picture.inkNear(picture.at(0, -kPointFrame) + QPointF(2, -2), 0));
    }
    QVERIFY(onlyAxesAndCircle(picture, driver.canvas(), px, py));
    for (const char* name : {"txtX", "txtM", "Text2", "Text5", "Text8", "Text9"})
        QCOMPARE(driver.text(name), QString());
}

// After a throw the path is gone, its results stay.
void TestPointCommands::showPointReplacesThePicture()
{
    WindowDriver driver;
    driver.type("txtV0", "20");
    driver.type("txtA", "45");
    driver.click("CmdCalc");
    // The path passes 7.55 m high at 10 m.
    QVERIFY(pictureOf(driver).inkNear(pictureOf(driver).at(10, 7.55), 2));

    driver.type("Text6", "20");
    driver.type("Text7", "5");
    driver.click("Command2");
    const testing::Picture picture = pictureOf(driver);
    QVERIFY(!picture.inkNear(picture.at(10, 7.55), 4));
    QVERIFY(ringAround(picture, 20, 5));
    QCOMPARE(driver.text("txtX"), "40");
}

void TestPointCommands::hitPoint_data()
{
    QTest::addColumn<QString>("v0");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("steep");
    QTest::addColumn<QString>("flat");

    QTest::newRow("ground point") << "20"
                                  << "20"
                                  << "0"
                                  << "75"
                                  << "14";
    QTest::newRow("raised point") << "20"
                                  << "30"
                                  << "5"
                                  << "63"
                                  << "36";
    QTest::newRow("near point") << "10"
                                << "5"
                                << "2"
                                << "73"
                                << "38";
    // The point itself lies below the canvas.
    QTest::newRow("below the launch height") << "20"
                                             << "10"
                                             << "-3"
                                             << "83"
                                             << "-10";
}

void TestPointCommands::hitPoint()
{
    QFETCH(QString, v0);
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, steep);
    QFETCH(QString, flat);
    WindowDriver driver;
    driver.type("txtV0", v0);
    driver.type("txtA", "45");
    driver.click("CmdCalc");
    const QStringList throwResults{driver.text("txtX"), driver.text("txtM"), driver.text("Text2"),
                                   driver.text("Text5")};

    driver.type("Text6", x);
    driver.type("Text7", y);
    driver.click("Command1");
    QCOMPARE(driver.text("Text8"), steep);
    QCOMPARE(driver.text("Text9"), flat);
    QCOMPARE((QStringList{driver.text("txtX"), driver.text("txtM"), driver.text("Text2"),
                          driver.text("Text5")}),
             throwResults);

    // Both paths in the point frame, sampled where they cross the canvas.
    const testing::Picture picture = pictureOf(driver);
    const auto angles = ballistics::AimAngles(v0.toDouble(), x.toDouble(), y.toDouble());
    QVERIFY(angles);
    QStringList missing;
    for (double radians : {angles->steep, angles->flat}) {
        int sampled = 0;
        for (int k = 1; k <= 250; ++k) {
            const ballistics::Position p = ballistics::PositionAt(v0.toDouble(), radians, k * 0.02);
            const QPointF at = picture.at(p.x, p.y - kPointFrame);
            if (!picture.onCanvas(at))
                continue;
            ++sampled;
            if (!picture.inkNear(at, 1))
                missing << QStringLiteral("(%1, %2)").arg(p.x).arg(p.y);
        }
        QVERIFY(sampled > 3);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

// One angle: the same path twice and the same number twice.
void TestPointCommands::hitPointOnTheEdgeOfReach()
{
    WindowDriver driver;
    driver.type("txtV0", "10");
    driver.type("Text6", QString::number(0x1.46329f505d1b6p+3, 'g', 17));
    driver.type("Text7", "0");
    driver.click("Command1");
    QCOMPARE(driver.text("Text8"), "45");
    QCOMPARE(driver.text("Text9"), "45");
}

void TestPointCommands::hitPointOutOfReach_data()
{
    QTest::addColumn<QString>("v0");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");

    QTest::newRow("out of reach") << "10"
                                  << "30"
                                  << "5";
    QTest::newRow("straight above") << "20"
                                    << "0"
                                    << "5";
    QTest::newRow("no speed") << ""
                              << "20"
                              << "5";
    QTest::newRow("overflowing speed") << "1e200"
                                       << "20"
                                       << "5";
}

// No angles: no earlier angles left beside the point, the point frame's
// axes and the circle, no path.
void TestPointCommands::hitPointOutOfReach()
{
    QFETCH(QString, v0);
    QFETCH(QString, x);
    QFETCH(QString, y);
    WindowDriver driver;
    driver.type("txtV0", "20");
    driver.type("Text6", "20");
    driver.type("Text7", "0");
    driver.click("Command1");
    QCOMPARE(driver.text("Text8"), "75");

    driver.type("txtV0", v0);
    driver.type("Text6", x);
    driver.type("Text7", y);
    driver.click("Command1");
    QCOMPARE(driver.text("Text8"), "");
    QCOMPARE(driver.text("Text9"), "");
    const testing::Picture picture = pictureOf(driver);
    QVERIFY(ringAround(picture, x.toDouble(), y.toDouble()));
    QVERIFY(onlyAxesAndCircle(picture, driver.canvas(), x.toDouble(), y.toDouble()));
    QVERIFY(picture.inkNear(picture.at(20, -kPointFrame), 1));
}

// The canvas paints its picture again after being hidden: it keeps it.
void TestPointCommands::pictureSurvivesHideAndShow()
{
    WindowDriver driver;
    driver.type("txtV0", "20");
    driver.type("txtA", "45");
    driver.click("CmdCalc");
    auto* canvas = driver.canvasWidget();
    const QImage before = canvas->grab().toImage();
    QVERIFY(testing::inkCount(before) > 0);

    driver.window.hide();
    driver.window.show();
    QVERIFY(testing::waitForExposed(&driver.window));
    const QImage after = canvas->grab().toImage();
    QCOMPARE(after, before);
    const int b = ballistics::Canvas::kBorder;
    QCOMPARE(after.copy(QRect(QPoint(b, b), driver.canvas().size()))
                 .convertToFormat(QImage::Format_RGB32),
             driver.canvas().convertToFormat(QImage::Format_RGB32));
}

QTEST_MAIN(TestPointCommands)
#include "test_pointcommands.moc"
