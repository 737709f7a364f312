// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What each command's picture must show, and what it must not: a table of
// probes per command, placed by the world-to-pixel rule and the flight
// formulas, worked out here. Each command runs after another one, whose
// picture must be gone.
#include "model/aiming.h"
#include "model/flight.h"
#include "tests/support/probes.h"
#include "tests/support/windowdriver.h"
#include "ui/canvas.h"

#include <QTest>

#include <cmath>

using testing::Crossing;
using testing::kPointFrame;
using testing::Picture;
using testing::Probe;
using testing::WindowDriver;

namespace {

bool inWindow(double x, double y)
{
    return x > 0.3 && x < 39.7 && y > -4.7 && y < 9.7;
}

// Ink at the path's places, every 0.1 s that falls inside the window.
void addPath(std::vector<Probe>& probes, const char* what, double v0, double radians, double offset)
{
    for (int k = 1; k <= 100; ++k) {
        const ballistics::Position p = ballistics::PositionAt(v0, radians, k * 0.1);
        if (inWindow(p.x, p.y - offset))
            probes.push_back({what, p.x, p.y - offset, true});
    }
}

// The height of a path at the distance x.
double heightAt(double v0, double radians, double x)
{
    return x * std::tan(radians)
        - ballistics::kGravity * x * x / (2 * v0 * v0 * std::cos(radians) * std::cos(radians));
}

// A frame's ground line and height axis, and the other frame's ground
// line absent: throw frame at ground 0, point frame at ground -4.
void addFrame(std::vector<Probe>& probes, double ground)
{
    const double other = ground == 0 ? -4 : 0;
    for (double x : {2.5, 7.5, 12.5, 17.5, 22.5, 27.5, 32.5, 37.5})
        probes.push_back({"ground line", x, ground, true});
    for (double y : {ground + 0.5, 2.5, 7.5, 9.5})
        probes.push_back({"height axis", 0, y, true});
    // The throw frame's axis reaches the bottom edge; the point frame's
    // starts at its ground.
    probes.push_back(
        {ground == 0 ? "height axis below the ground" : "no height axis below the ground", 0, -4.7,
         ground == 0});
    for (double x : {2.5, 7.5, 12.5, 17.5, 22.5, 27.5, 32.5, 37.5})
        probes.push_back({"the other frame's ground line", x, other, false});
}

// The labels of both axes of a frame: every fifth metre along the ground,
// from 0 to 35 (40 stands on the right edge and is clipped), and the
// height marks 0, 5 and 10 above the ground that lie inside the window.
QStringList labelProblems(const Picture& picture, double ground)
{
    QStringList problems;
    for (int i = 0; i <= 35; i += 5)
        problems << picture.labelProblem(i, ground, i, i == 0 ? Crossing::Both : Crossing::Ground);
    for (int i = 5; i <= 10; i += 5)
        problems << picture.labelProblem(0, ground + i, i, Crossing::HeightAxis);
    problems.removeAll(QString());
    return problems;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void throwPicture();
    void showPointPicture_data();
    void showPointPicture();
    void hitPointPicture();
};

// "Бросок" with V0 = 20, A = 45, S = 35, L = 10, X1 = 20, H1 = 5, L1 = 5,
// after "Показать точку" at (20, 5).
void TestPictures::throwPicture()
{
    WindowDriver driver;
    driver.typeExample();
    driver.click("Command2");
    driver.click("CmdCalc");
    const Picture picture(driver.canvas(), driver.canvasFont());

    std::vector<Probe> probes;
    addPath(probes, "path", 20, ballistics::DegToRad(45), 0);
    addFrame(probes, 0);
    for (double x : {35.5, 37.5, 39.5})
        probes.push_back({"horizontal target, 0.2 above the ground", x, 0.2, true});
    // The target stands clear of the ground line: the pixel row between.
    probes.push_back({"gap between the target and the ground", 37.5, 0.1, false});
    probes.push_back({"no target before S", 33.5, 0.2, false});
    for (double y : {5.5, 7.5, 9.5})
        probes.push_back({"vertical target", 20, y, true});
    probes.push_back({"no vertical target below H1", 20, 4, false});
    probes.push_back({"no vertical target elsewhere", 25, 7.5, false});
    for (auto [x, y] : {std::pair{20.0, 1.0}, {20.5, 1.0}, {19.5, 1.0}})
        probes.push_back({"the earlier point's circle, gone", x, y, false});

    QStringList problems = picture.failing(probes);
    problems << labelProblems(picture, 0);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
}

void TestPictures::showPointPicture_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");

    QTest::newRow("mid canvas") << "20"
                                << "5";
    // On the window's edges: half a circle shows.
    QTest::newRow("on the bottom edge") << "20"
                                        << "-1";
    QTest::newRow("on the top edge") << "20"
                                     << "14";
    QTest::newRow("on the right edge") << "40"
                                       << "5";
    // Below the window: nothing of it, and not where the throw frame
    // would put it.
    QTest::newRow("below the window") << "20"
                                      << "-1.6";
}

// "Показать точку" after a "Бросок": the circle in the point frame, with
// that frame's axes, and nothing of the throw.
void TestPictures::showPointPicture()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    WindowDriver driver;
    driver.typeExample();
    driver.click("CmdCalc");
    driver.type("Text6", x);
    driver.type("Text7", y);
    driver.click("Command2");
    const Picture picture(driver.canvas(), driver.canvasFont());
    const double px = x.toDouble();
    const double py = y.toDouble() - kPointFrame;

    std::vector<Probe> probes;
    addFrame(probes, -kPointFrame);
    for (double t : {0.5, 1.0, 2.0})
        if (const ballistics::Position p = ballistics::PositionAt(20, ballistics::DegToRad(45), t);
            std::hypot(p.x - px, p.y - py) > 1)
            probes.push_back({"the earlier throw's path, gone", p.x, p.y, false});
    if (py < -5.5)
        probes.push_back(
            {"no circle where the throw frame would put it", px, py + kPointFrame, false});

    QStringList problems = picture.failing(probes);
    problems << labelProblems(picture, -kPointFrame);
    if (py >= -5.5) {
        const QString circle = picture.circleProblem(px, py, 0.5);
        if (!circle.isEmpty())
            problems << QStringLiteral("circle: ") + circle;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
}

// "Попасть по точке" at V0 = 20 through (30, 5), after "Показать точку" at
// (10, 8): both paths in the point frame, clear of each other, the axes
// and the point's circle.
void TestPictures::hitPointPicture()
{
    WindowDriver driver;
    driver.typeExample();
    driver.type("Text6", "10");
    driver.type("Text7", "8");
    driver.click("Command2");
    driver.type("Text6", "30");
    driver.type("Text7", "5");
    driver.click("Command1");
    const Picture picture(driver.canvas(), driver.canvasFont());

    const auto angles = ballistics::AimAngles(20, 30, 5);
    QVERIFY(angles);
    std::vector<Probe> probes;
    addPath(probes, "steep path", 20, angles->steep, kPointFrame);
    addPath(probes, "flat path", 20, angles->flat, kPointFrame);
    addFrame(probes, -kPointFrame);
    // The throw frame's ground line is absent but where a path crosses it.
    probes.erase(
        std::remove_if(probes.begin(), probes.end(),
                       [&](const Probe& p) {
                           return !p.ink && p.y == 0
                               && (std::abs(heightAt(20, angles->steep, p.x) - kPointFrame) < 1
                                   || std::abs(heightAt(20, angles->flat, p.x) - kPointFrame) < 1);
                       }),
        probes.end());
    for (double x : {10.0, 15.0, 20.0}) {
        const double between = (heightAt(20, angles->steep, x) + heightAt(20, angles->flat, x)) / 2;
        probes.push_back({"space between the two paths", x, between - kPointFrame, false});
    }
    for (auto [x, y] : {std::pair{10.0, 4.0}, {10.5, 4.0}, {9.5, 4.0}})
        probes.push_back({"the earlier point's circle, gone", x, y, false});
    for (double x : {29.5, 30.5})
        probes.push_back({"the point's circle", x, 5 - kPointFrame, true});

    QStringList problems = picture.failing(probes);
    problems << labelProblems(picture, -kPointFrame);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
