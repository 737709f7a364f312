// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// "Показать точку" and "Попасть по точке" clicked on the window, and the
// canvas keeping its picture.
#include "canvas.h"
#include "imagetools.h"
#include "windowdriver.h"
#include "worldmap.h"

#include <QTest>

using testing::inkIn;
using testing::isInk;
using testing::WindowDriver;

namespace {

// Device pixel of a point of the point frame on the window's canvas.
QPoint pixelOf(const QImage& canvas, double x, double y)
{
    const qreal s = canvas.devicePixelRatio();
    const ballistics::WorldMap map(canvas.width() / s, canvas.height() / s);
    const ballistics::PixelPoint p = map.toPixel(x, y - 4);
    return {int(p.x * s), int(p.y * s)};
}

// The circle's outline at those of its four compass points that lie on
// the canvas; false when none does.
bool ringAround(const QImage& canvas, double x, double y)
{
    const QPoint c = pixelOf(canvas, x, y);
    const int r = qRound(canvas.width() / 80.0);
    const QRect area(QPoint(0, 0), canvas.size());
    int seen = 0;
    for (const QPoint p :
         {c + QPoint(r, 0), c - QPoint(r, 0), c + QPoint(0, r), c - QPoint(0, r)}) {
        if (!area.contains(p))
            continue;
        if (!isInk(canvas, p.x(), p.y()))
            return false;
        ++seen;
    }
    return seen > 0;
}

// The canvas's picture with nothing but the point frame's axes.
bool onlyAxesAndCircleNear(const QImage& canvas, double x, double y)
{
    QImage rest = canvas.copy();
    const QPoint c = pixelOf(canvas, x, y);
    const int r = canvas.width() / 80 + 4;
    for (int py = 0; py < rest.height(); ++py)
        for (int px = 0; px < rest.width(); ++px) {
            const bool nearCircle = std::abs(px - c.x()) <= r && std::abs(py - c.y()) <= r;
            const bool nearAxes = px < 22 || std::abs(py - pixelOf(canvas, 0, 0).y()) < 16;
            if (nearCircle || nearAxes)
                rest.setPixel(px, py, 0xffffffff);
        }
    return testing::inkCount(rest) == 0;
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
    QTest::addColumn<bool>("visible");

    QTest::newRow("empty: the ground point at 0") << ""
                                                  << "" << true;
    QTest::newRow("mid canvas") << "20"
                                << "5" << true;
    QTest::newRow("below -1") << "20"
                              << "-1.6" << false;
    QTest::newRow("above 14") << "20"
                              << "14.6" << false;
}

void TestPointCommands::showPoint()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(bool, visible);
    WindowDriver driver;
    driver.type("Text6", x);
    driver.type("Text7", y);
    driver.click("Command2");

    const QImage& canvas = driver.canvas();
    const double px = x.toDouble();
    const double py = y.toDouble();
    const QPoint c = pixelOf(canvas, px, py);
    if (px != 0 || py != 0) {
        QCOMPARE(ringAround(canvas, px, py), visible);
        QVERIFY(!isInk(canvas, c.x(), c.y()));
    } else {
        // Around the crossing of the axes, off both axis lines.
        QVERIFY(isInk(canvas, c.x() + 4, c.y() - 4));
    }
    QVERIFY(onlyAxesAndCircleNear(canvas, px, py));
    // The axes are there whatever the point.
    QVERIFY(isInk(canvas, canvas.width() / 2, pixelOf(canvas, 0, 0).y()));
    for (const char* name : {"txtX", "txtM", "Text2", "Text5", "Text8", "Text9"})
        QCOMPARE(driver.text(name), QString());
}

void TestPointCommands::showPointReplacesThePicture()
{
    WindowDriver driver;
    driver.type("txtV0", "20");
    driver.type("txtA", "45");
    driver.click("CmdCalc");
    // The path passes 7.55 m high at 10 m: in the point frame, 11.55.
    const QPoint onPath = pixelOf(driver.canvas(), 10, 7.55 + 4);
    const QRect around(onPath - QPoint(4, 4), QSize(9, 9));
    QVERIFY(inkIn(driver.canvas(), around) > 0);

    driver.type("Text6", "20");
    driver.type("Text7", "5");
    driver.click("Command2");
    QCOMPARE(inkIn(driver.canvas(), around), 0);
    QVERIFY(ringAround(driver.canvas(), 20, 5));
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

    // The circle around the point, where the point lies on the canvas, and
    // paths beside the axes.
    const QImage& canvas = driver.canvas();
    QCOMPARE(ringAround(canvas, x.toDouble(), y.toDouble()), y.toDouble() > -1);
    QVERIFY(!onlyAxesAndCircleNear(canvas, x.toDouble(), y.toDouble()));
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
    const QImage& canvas = driver.canvas();
    QVERIFY(ringAround(canvas, x.toDouble(), y.toDouble()));
    QVERIFY(onlyAxesAndCircleNear(canvas, x.toDouble(), y.toDouble()));
    QVERIFY(isInk(canvas, canvas.width() / 2, pixelOf(canvas, 0, 0).y()));
}

// The canvas paints its picture again after being hidden: it keeps it.
void TestPointCommands::pictureSurvivesHideAndShow()
{
    WindowDriver driver;
    driver.type("txtV0", "20");
    driver.type("txtA", "45");
    driver.click("CmdCalc");
    auto* canvas = driver.window.findChild<ballistics::Canvas*>("pic1");
    const QImage before = canvas->grab().toImage();
    QVERIFY(testing::inkCount(before) > 0);

    driver.window.hide();
    driver.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&driver.window));
    const QImage after = canvas->grab().toImage();
    QCOMPARE(after, before);
    const int b = ballistics::Canvas::kBorder;
    QCOMPARE(after.copy(QRect(QPoint(b, b), driver.canvas().size()))
                 .convertToFormat(QImage::Format_RGB32),
             driver.canvas().convertToFormat(QImage::Format_RGB32));
}

QTEST_MAIN(TestPointCommands)
#include "test_pointcommands.moc"
