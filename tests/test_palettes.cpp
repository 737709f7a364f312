// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window under the desktop palettes people run, dark ones included:
// every text stays readable on what it is drawn on, measured on the
// rendered pixels, and the window looks as it does under the default
// palette.
#include "platform/windowwait.h"
#include "tests/support/imagetools.h"
#include "tests/support/windowdriver.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <array>
#include <cmath>

using testing::WindowDriver;

Q_DECLARE_METATYPE(QPalette)

namespace {

// The colours a desktop hands to the application, the same for every
// colour group, in the order of kRoles.
constexpr QPalette::ColorRole kRoles[] = {
    QPalette::Window,          QPalette::WindowText, QPalette::Base,
    QPalette::AlternateBase,   QPalette::Text,       QPalette::Button,
    QPalette::ButtonText,      QPalette::BrightText, QPalette::Light,
    QPalette::Midlight,        QPalette::Mid,        QPalette::Dark,
    QPalette::Shadow,          QPalette::Highlight,  QPalette::HighlightedText,
    QPalette::PlaceholderText,
};
using DesktopColours = std::array<QRgb, std::size(kRoles)>;

QPalette desktopPalette(const DesktopColours& colours)
{
    QPalette palette;
    for (std::size_t i = 0; i < colours.size(); ++i)
        palette.setColor(kRoles[i], QColor::fromRgba(colours[i]));
    return palette;
}

// As Qt 6.4 reports them with QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark,
// with the Breeze Dark [Colors:*] groups of kdeglobals and
// XDG_CURRENT_DESKTOP=KDE, and with qt6ct's "darker" colour scheme.
constexpr DesktopColours kAdwaitaDark = {
    0xff323232, 0xfff0f0f0, 0xff242424, 0xff2b2b2b, 0xfff0f0f0, 0xff323232, 0xfff0f0f0, 0xff4b4b4b,
    0xff4b4b4b, 0xff2a2a2a, 0xff262626, 0xff212121, 0xff191919, 0xff308cc6, 0xfff0f0f0, 0x80f0f0f0,
};
constexpr DesktopColours kBreezeDark = {
    0xff202326, 0xfffcfcfc, 0xff141618, 0xff1d1f22, 0xfffcfcfc, 0xff292c30, 0xfffcfcfc, 0xffffffff,
    0xff151618, 0xff1f2124, 0xff373b40, 0xff525860, 0xff767676, 0xff3daee9, 0xfffcfcfc, 0x80000000,
};
constexpr DesktopColours kQt6ctDarker = {
    0xff222020, 0xffffffff, 0xff3d3d3d, 0xff5c5b5a, 0xffffffff, 0xff424245, 0xffffffff, 0xffffffff,
    0xff979797, 0xff5e5c5b, 0xff4a4947, 0xff302f2e, 0xffe7e4e0, 0xff12608a, 0xfff9f9f9, 0x80ffffff,
};

void addDarkPalettes()
{
    QTest::newRow("GTK Adwaita dark") << desktopPalette(kAdwaitaDark);
    QTest::newRow("KDE Breeze Dark") << desktopPalette(kBreezeDark);
    QTest::newRow("qt6ct darker") << desktopPalette(kQt6ctDarker);
}

// Relative luminance and contrast ratio as WCAG 2 defines them.
double luminance(QRgb rgb)
{
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a text with what it is drawn on, from the pixels of its
// area: the ground is the area's commonest colour, the text its pixel that
// stands out most from it. An invisible text gives 1.
double textContrast(const QImage& image, const QRegion& area)
{
    QHash<QRgb, int> counts;
    for (const QRect& rect : area)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                ++counts[image.pixel(x, y) & 0xffffff];
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrast(it.key(), ground));
    return best;
}

// The weakest contrast of the canvas's ink with its white; 21 for an
// empty picture, which the caller rules out.
double weakestInk(const QImage& canvas)
{
    double weakest = 21;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (testing::isInk(canvas, x, y))
                weakest = std::min(weakest, contrast(canvas.pixel(x, y), 0xffffff));
    return weakest;
}

// The controls that show a text, each with the part of it where the text
// lies: inside the frames of fields and buttons, and clear of the divider
// strips that run along the edges of some captions.
QList<std::pair<QString, QRegion>> textAreas(QWidget* window)
{
    QRegion strips;
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->inherits("ballistics::DividerStrip"))
            strips += child->geometry();
    QList<std::pair<QString, QRegion>> areas;
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->inherits("ballistics::DividerStrip"))
            continue;
        QRect area = child->geometry();
        if (qobject_cast<QLineEdit*>(child))
            area.adjust(3, 3, -3, -3);
        else if (qobject_cast<QPushButton*>(child))
            area.adjust(4, 4, -4, -4);
        else if (!qobject_cast<QLabel*>(child))
            continue;
        areas.append({child->objectName(), QRegion(area) - strips});
    }
    return areas;
}

// The window after the standard example's "Бросок" and then "Попасть по
// точке", with the canvas's picture after each.
struct Rendered {
    QImage window;
    QList<std::pair<QString, QRegion>> texts;
    QImage throwPicture;
    QImage hitPicture;
};

Rendered renderUnder(const QPalette& palette)
{
    const QPalette previous = QApplication::palette();
    QApplication::setPalette(palette);
    Rendered rendered;
    {
        WindowDriver driver;
        driver.typeExample();
        driver.click("CmdCalc");
        rendered.throwPicture = driver.canvas().copy();
        driver.click("Command1");
        rendered.hitPicture = driver.canvas().copy();
        rendered.window = driver.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        rendered.texts = textAreas(&driver.window);
    }
    QApplication::setPalette(previous);
    return rendered;
}

// The three kinds of control with the keyboard focus, as they look: a
// field whose text is selected, a button and the canvas.
struct Focused {
    QImage field;
    QImage button;
    QImage canvas;
};

Focused focusedUnder(const QPalette& palette)
{
    const QPalette previous = QApplication::palette();
    QApplication::setPalette(palette);
    Focused focused;
    {
        WindowDriver driver;
        driver.window.activateWindow();
        if (!testing::waitForActive(&driver.window))
            qFatal("the window did not become active");
        driver.type("txtA", QStringLiteral("45"));
        QLineEdit* field = driver.field("txtA");
        field->selectAll();
        focused.field = field->grab().toImage().convertToFormat(QImage::Format_RGB32);
        auto* button = driver.window.findChild<QPushButton*>(QStringLiteral("CmdCalc"));
        button->setFocus(Qt::TabFocusReason);
        focused.button = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        driver.canvasWidget()->setFocus(Qt::TabFocusReason);
        focused.canvas = driver.canvasWidget()->grab().toImage().convertToFormat(
            QImage::Format_RGB32);
    }
    QApplication::setPalette(previous);
    return focused;
}

} // namespace

class TestPalettes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readable_data();
    void readable();
    void sameWindowAsUnderTheDefault_data();
    void sameWindowAsUnderTheDefault();
    void selectionAndFocus_data();
    void selectionAndFocus();

private:
    QPalette m_default;
};

void TestPalettes::initTestCase()
{
    m_default = QApplication::palette();
}

void TestPalettes::readable_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("default") << m_default;
    addDarkPalettes();
}

void TestPalettes::readable()
{
    QFETCH(QPalette, palette);
    const Rendered rendered = renderUnder(palette);

    for (const QImage* picture : {&rendered.throwPicture, &rendered.hitPicture}) {
        QVERIFY(testing::inkCount(*picture) > 1000);
        const double ink = weakestInk(*picture);
        QVERIFY2(ink >= 4.5, qPrintable(QStringLiteral("canvas ink at %1:1").arg(ink)));
    }

    QStringList faint;
    double weakest = 21;
    for (const auto& [name, area] : rendered.texts) {
        const double ratio = textContrast(rendered.window, area);
        weakest = std::min(weakest, ratio);
        if (ratio < 4.5)
            faint << QStringLiteral("%1 %2:1").arg(name).arg(ratio, 0, 'f', 2);
    }
    // 29 captions, 15 fields and 3 buttons.
    QCOMPARE(rendered.texts.size(), 47);
    qInfo("weakest text contrast %.2f:1, canvas ink %.2f:1", weakest,
          std::min(weakestInk(rendered.throwPicture), weakestInk(rendered.hitPicture)));
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral(", "))));
}

void TestPalettes::sameWindowAsUnderTheDefault_data()
{
    QTest::addColumn<QPalette>("palette");
    addDarkPalettes();
}

// The window fixes its grey, the canvas's white and the white captions;
// the colours drawn with them are fixed with them, so that the window
// reads as one whole on any desktop.
void TestPalettes::sameWindowAsUnderTheDefault()
{
    QFETCH(QPalette, palette);
    const QImage expected = renderUnder(m_default).window;
    const QImage actual = renderUnder(palette).window;
    QCOMPARE(actual.size(), expected.size());
    int differing = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            differing += actual.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
    QCOMPARE(differing, 0);
}

void TestPalettes::selectionAndFocus_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("default") << m_default;
    addDarkPalettes();
}

// The selection and the focus are drawn in the window's own colours too:
// selected text stands out from its selection, which stands out from the
// field, and a focused field, button or canvas looks as under the default
// palette.
void TestPalettes::selectionAndFocus()
{
    QFETCH(QPalette, palette);
    const Focused expected = focusedUnder(m_default);
    const Focused actual = focusedUnder(palette);
    QCOMPARE(actual.field, expected.field);
    QCOMPARE(actual.button, expected.button);
    QCOMPARE(actual.canvas, expected.canvas);

    // The selection is the commonest colour of the field's middle apart
    // from the field's white; the selected text is drawn in white on it,
    // inside the selection's box.
    const QImage& field = actual.field;
    const QRect middle = field.rect().adjusted(4, 4, -4, -4);
    QHash<QRgb, int> counts;
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x)
            ++counts[field.pixel(x, y) & 0xffffff];
    counts.remove(0xffffff);
    QRgb selection = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            selection = it.key();
        }
    QVERIFY2(most > 100, "no selection drawn");
    QRect box;
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x)
            if ((field.pixel(x, y) & 0xffffff) == selection)
                box |= QRect(x, y, 1, 1);
    // The text is what is lighter than the selection inside its box (the
    // cursor beside it is darker).
    int text = 0;
    double strongest = 1;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb pixel = field.pixel(x, y) & 0xffffff;
            if (luminance(pixel) <= luminance(selection))
                continue;
            ++text;
            strongest = std::max(strongest, contrast(pixel, selection));
        }
    qInfo("selection %06x, %d by %d pixels, %.2f:1 with the field; %d pixels of text on it, "
          "up to %.2f:1",
          selection, box.width(), box.height(), contrast(selection, 0xffffff), text, strongest);
    QVERIFY2(text > 20, "no selected text drawn");
    // Fusion's blue, as Qt's light palette has it: the grey of a disabled
    // field's selection would tell an active field from a disabled one
    // no more.
    QCOMPARE(selection, QRgb(0x308cc6));
    QVERIFY(contrast(selection, 0xffffff) >= 3);
    QVERIFY(strongest >= 3);
}

QTEST_MAIN(TestPalettes)
#include "test_palettes.moc"
