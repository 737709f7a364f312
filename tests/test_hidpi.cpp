// The window at scale factor 2: the same layout in logical pixels, and a
// canvas drawn at full resolution.
#include "canvas.h"
#include "flight.h"
#include "frames.h"
#include "imagetools.h"
#include "mainwindow.h"
#include "plotsurface.h"
#include "textfit.h"
#include "tracer.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace ballistics;

class TestHiDpi : public QObject {
    Q_OBJECT

private slots:
    void canvasAtFullResolution();
    void noTextClipped();
};

void TestHiDpi::canvasAtFullResolution()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.devicePixelRatioF(), 2.0);
    QCOMPARE(window.size(), QSize(875, 591));

    window.findChild<QLineEdit*>("txtV0")->setText("20");
    window.findChild<QLineEdit*>("txtA")->setText("45");
    QTest::mouseClick(window.findChild<QPushButton*>("CmdCalc"), Qt::LeftButton);

    const QImage& picture = window.findChild<Canvas*>("pic1")->picture().image();
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    QCOMPARE(picture.size(), QSize(2 * 493, 2 * 517));

    // The same picture at scale 1 has about a quarter of the ink.
    PlotSurface single(493, 517, 1.0);
    TraceTrajectory(single, 20, DegToRad(45), kThrowFrameOffset);
    DrawThrowAxes(single);
    single.PlotLine(0, 0.2, 0, 0.2);
    single.PlotLine(0, 0, 0, 0);
    const double ratio = double(testing::inkCount(picture)) / testing::inkCount(single.image());
    QVERIFY2(ratio > 3.5 && ratio < 4.5, qPrintable(QString::number(ratio)));
}

void TestHiDpi::noTextClipped()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList clipped = testing::clippedTexts(&window);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(", ")));
}

int main(int argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_hidpi.moc"
