// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window at the device pixel ratio that BALLISTICS_EXPECTED_RATIO
// names (set by QT_SCALE_FACTOR, or by a Wayland output's scale): the same
// layout in logical pixels, a canvas drawn at full resolution, no pixel
// left unpainted and no text clipped.
#include "tests/support/textfit.h"
#include "tests/support/windowdriver.h"
#include "ui/canvas.h"
#include "ui/layout.h"

#include <QLabel>
#include <QTest>

using testing::WindowDriver;

namespace {

constexpr QRgb kMarker = 0xffff00ff;

qreal expectedRatio()
{
    bool ok = false;
    const qreal ratio = qEnvironmentVariable("BALLISTICS_EXPECTED_RATIO").toDouble(&ok);
    return ok ? ratio : 1.0;
}

// The widget painted into an image of its size on screen, in device
// pixels, that holds the marker colour before.
QImage renderOnMarker(QWidget* widget, QWidget::RenderFlags flags)
{
    const qreal ratio = widget->devicePixelRatioF();
    QImage image(qRound(widget->width() * ratio), qRound(widget->height() * ratio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(kMarker);
    widget->render(&image, QPoint(), QRegion(), flags);
    return image;
}

int markerPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == kMarker ? 1 : 0;
    return count;
}

} // namespace

class TestHiDpi : public QObject {
    Q_OBJECT

private slots:
    void canvasAtFullResolution();
    void nothingUnpainted_data();
    void nothingUnpainted();
    void stripsShowOnlyTheirFill();
    void noTextClipped();
};

void TestHiDpi::canvasAtFullResolution()
{
    WindowDriver driver;
    const qreal ratio = expectedRatio();
    QCOMPARE(driver.window.devicePixelRatioF(), ratio);
    QCOMPARE(driver.window.size(), QSize(875, 591));
    driver.typeExample();
    driver.click("CmdCalc");

    const QImage& picture = driver.canvas();
    QCOMPARE(picture.devicePixelRatio(), ratio);
    const QSize area = ballistics::drawingArea();
    QCOMPARE(picture.size(), QSize(qRound(area.width() * ratio), qRound(area.height() * ratio)));

    // And painted as it is, a device pixel for each of its pixels: on a
    // projector at 1.5 the picture is as sharp as at 1, not enlarged.
    auto* canvas = driver.window.findChild<ballistics::Canvas*>(QStringLiteral("pic1"));
    const QImage painted = renderOnMarker(canvas, {}).convertToFormat(QImage::Format_RGB32);
    const int border = qRound(ballistics::Canvas::kBorder * ratio);
    QImage inside = painted.copy(QRect(QPoint(border, border), picture.size()));
    inside.setDevicePixelRatio(ratio);
    QCOMPARE(inside, picture.convertToFormat(QImage::Format_RGB32));
}

void TestHiDpi::nothingUnpainted_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("focus");
    QTest::newRow("canvas") << "pic1" << false;
    QTest::newRow("canvas with the focus") << "pic1" << true;
    QTest::newRow("window") << "frm1" << false;
}

// The canvas paints all of itself, its border included, after a Throw;
// the window leaves no pixel to what was there before.
void TestHiDpi::nothingUnpainted()
{
    QFETCH(QString, what);
    QFETCH(bool, focus);
    WindowDriver driver;
    driver.typeExample();
    driver.click("CmdCalc");
    auto* canvas = driver.canvasWidget();
    if (focus) {
        canvas->setFocus();
        // A compositor without a seat activates no window.
        if (!canvas->hasFocus() && QGuiApplication::platformName() == QLatin1String("wayland"))
            QSKIP("no window is active on this compositor");
        QVERIFY(canvas->hasFocus());
    }
    QWidget* widget = what == QLatin1String("frm1") ? static_cast<QWidget*>(&driver.window)
                                                    : canvas;
    // The canvas declares that it paints every pixel, so nothing is filled
    // in below it; the window fills its own background.
    const auto flags = widget == canvas ? QWidget::RenderFlags()
                                        : QWidget::DrawWindowBackground | QWidget::DrawChildren;
    QCOMPARE(markerPixels(renderOnMarker(widget, flags)), 0);
}

// A strip is a line or a panel of its fill colour: no sliver of its
// placeholder caption shows at any ratio.
void TestHiDpi::stripsShowOnlyTheirFill()
{
    WindowDriver driver;
    int strips = 0;
    for (QLabel* strip : driver.window.findChildren<QLabel*>()) {
        if (!strip->inherits("ballistics::DividerStrip"))
            continue;
        ++strips;
        const QRgb fill = strip->palette().color(QPalette::Window).rgb();
        const QImage image = renderOnMarker(strip, QWidget::DrawWindowBackground);
        int other = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                other += image.pixel(x, y) != fill ? 1 : 0;
        QVERIFY2(other == 0,
                 qPrintable(QStringLiteral("%1: %2 of %3x%4 pixels not its fill")
                                .arg(strip->objectName())
                                .arg(other)
                                .arg(image.width())
                                .arg(image.height())));
    }
    QCOMPARE(strips, 8);
}

void TestHiDpi::noTextClipped()
{
    WindowDriver driver;
    const QStringList clipped = testing::clippedTexts(&driver.window);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(", ")));
}

QTEST_MAIN(TestHiDpi)
#include "test_hidpi.moc"
