// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window used by keyboard alone: from the focus in txtA, Tab walks the
// fields in the window's order, keys fill them, and Space, Enter and
// Return press buttons.
#include "platform/windowwait.h"
#include "tests/support/imagetools.h"
#include "tests/support/windowdriver.h"

#include <QApplication>
#include <QTest>

using testing::WindowDriver;

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void everyCommandByKeys();
    void enterPressesTheButton_data();
    void enterPressesTheButton();
    void enterInAFieldDoesNothing_data();
    void enterInAFieldDoesNothing();

private:
    static QWidget* focused() { return QApplication::focusWidget(); }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focused(), key, modifiers);
    }
    static void tab(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            press(Qt::Key_Tab);
    }
    static void type(const char* text) { QTest::keyClicks(focused(), QString::fromUtf8(text)); }
};

namespace {

// What the window shows: every field's text, and the picture.
struct Shown {
    QStringList texts;
    QImage picture;

    explicit Shown(WindowDriver& driver)
        : picture(driver.canvas().copy())
    {
        for (const QLineEdit* field : driver.window.findChildren<QLineEdit*>())
            texts << field->text();
    }
    bool operator==(const Shown&) const = default;
};

} // namespace

void TestKeyboard::enterPressesTheButton_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    for (const char* button : {"CmdCalc", "Command2", "Command1"}) {
        QTest::addRow("Return on %s", button)
            << QByteArray(button) << Qt::Key_Return << Qt::KeyboardModifiers();
        QTest::addRow("Enter on %s", button)
            << QByteArray(button) << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }
}

// The key on the focused button does what a click on it does, and only
// once.
void TestKeyboard::enterPressesTheButton()
{
    QFETCH(QByteArray, button);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    WindowDriver clicked;
    clicked.typeExample();
    clicked.click(button.constData());

    WindowDriver driver;
    driver.window.activateWindow();
    QVERIFY(testing::waitForActive(&driver.window));
    driver.typeExample();
    auto* target = driver.window.findChild<QPushButton*>(QString::fromLatin1(button));
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(focused(), target);
    const Shown before(driver);
    int clicks = 0;
    connect(target, &QPushButton::clicked, [&] { ++clicks; });
    press(key, modifiers);
    QCOMPARE(clicks, 1);
    QVERIFY(!(Shown(driver) == before));
    QVERIFY(Shown(driver) == Shown(clicked));
    QCOMPARE(focused(), target);
}

void TestKeyboard::enterInAFieldDoesNothing_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

// In a field the key presses no button, moves no focus and changes no
// text, in every field of the window.
void TestKeyboard::enterInAFieldDoesNothing()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    WindowDriver driver;
    driver.window.activateWindow();
    QVERIFY(testing::waitForActive(&driver.window));
    driver.typeExample();
    const Shown before(driver);
    int clicks = 0;
    for (QPushButton* button : driver.window.findChildren<QPushButton*>())
        connect(button, &QPushButton::clicked, [&] { ++clicks; });
    for (QLineEdit* field : driver.window.findChildren<QLineEdit*>()) {
        field->setFocus(Qt::TabFocusReason);
        press(key, modifiers);
        QCOMPARE(focused(), field);
    }
    QCOMPARE(clicks, 0);
    QVERIFY(Shown(driver) == before);
}

void TestKeyboard::everyCommandByKeys()
{
    WindowDriver driver;
    driver.window.activateWindow();
    QVERIFY(testing::waitForActive(&driver.window));

    QCOMPARE(focused()->objectName(), "txtA");
    type("45");
    auto* canvas = driver.window.findChild<QWidget*>("pic1");
    const QImage unfocused = canvas->grab().toImage();
    tab(5); // txtM, txtX, Command1, CmdCalc, pic1
    QCOMPARE(focused(), canvas);
    // The focus shows on the canvas's border, and only there.
    const QImage focusedLook = canvas->grab().toImage();
    QVERIFY(focusedLook.pixel(0, 0) != unfocused.pixel(0, 0));
    QCOMPARE(focusedLook.pixel(canvas->width() / 2, canvas->height() / 2),
             unfocused.pixel(canvas->width() / 2, canvas->height() / 2));
    tab();
    QCOMPARE(focused()->objectName(), "txtV0");
    type("20");
    tab();
    type("35"); // txtS
    tab();
    type("10"); // txtL
    tab(2);     // Text2, Text1
    QCOMPARE(focused()->objectName(), "Text1");
    type("5"); // H1
    tab();
    type("5"); // Text3, L1
    tab();
    type("20"); // Text4, X1
    tab(2);     // Text5, Text6
    type("30"); // X of the point
    tab();
    type("5"); // Y of the point
    tab();
    QCOMPARE(focused()->objectName(), "Command2");
    press(Qt::Key_Space);
    QVERIFY(testing::inkCount(driver.canvas()) > 0);

    // Round the end of the order back to the top.
    tab(3); // Text8, Text9, txtA
    tab(3); // txtM, txtX, Command1
    QCOMPARE(focused()->objectName(), "Command1");
    press(Qt::Key_Space);
    QCOMPARE(driver.text("Text8"), "63");
    QCOMPARE(driver.text("Text9"), "36");

    tab();
    QCOMPARE(focused()->objectName(), "CmdCalc");
    press(Qt::Key_Space);
    QCOMPARE(driver.text("txtX"), "40");
    QCOMPARE(driver.text("txtM"), "Попадание");
    QCOMPARE(driver.text("Text2"), "10");
    QCOMPARE(driver.text("Text5"), "Перелет");

    // Back with Shift+Tab.
    press(Qt::Key_Backtab);
    QCOMPARE(focused()->objectName(), "Command1");
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
