// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader learns of the window, through QAccessible: every
// field named from its caption, the buttons by their texts, the canvas by
// a name of its own, and the divider strips not at all: they are no part
// of the window's accessible tree.
#include "platform/windowwait.h"
#include "ui/mainwindow.h"

#include <QAccessible>
#include <QTest>

using namespace ballistics;

// Builds one main window, shows it, and has the test slots query it through QAccessible without
// altering it, so they can share it in any order. Controls are looked up by object name and turned
// into their accessible interfaces. From there the tests go two ways: some question a single
// control directly, others walk the children of the window's own interface. A control can
// therefore answer when asked directly and still be absent from the tree, which is what the strip
// test relies on.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void names_data();
    void names();
    void stripsOutOfTree_data();
    void stripsOutOfTree();
    void captionsRead();

private:
    QAccessibleInterface* of(const char* name);
    MainWindow* m_window = nullptr;
};

void TestAccessibility::initTestCase()
{
    m_window = new MainWindow;
    m_window->show();
    // A failure here keeps the test slots from running, so they may use m_window without checking
    // it.
    QVERIFY(testing::waitForExposed(m_window));
}

void TestAccessibility::cleanupTestCase()
{
    delete m_window;
}

// Gives null when no widget has that name, so callers verify the result before using it. The
// interface belongs to Qt's accessibility cache and must not be deleted.
QAccessibleInterface* TestAccessibility::of(const char* name)
{
    auto* widget = m_window->findChild<QWidget*>(QString::fromUtf8(name));
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

void TestAccessibility::names_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");

    // Roles travel through the table as int, which QFETCH handles without registering the enum as
    // a metatype.
    const int edit = QAccessible::EditableText;
    const int button = QAccessible::Button;
    // The escape is a Cyrillic small o, not a Latin one or a zero. The names are compared exactly,
    // so a look-alike letter would fail this row.
    QTest::newRow("V0") << "txtV0" << edit << "V\u043e, м/с";
    QTest::newRow("A") << "txtA" << edit << "A, град";
    QTest::newRow("S") << "txtS" << edit << "S, м";
    QTest::newRow("L") << "txtL" << edit << "L, м";
    QTest::newRow("X1") << "Text4" << edit << "X1, м";
    QTest::newRow("H1") << "Text1" << edit << "H1, м";
    QTest::newRow("L1") << "Text3" << edit << "L1, м";
    QTest::newRow("X max") << "txtX" << edit << "X max, м";
    QTest::newRow("Y max") << "Text2" << edit << "Y max, м";
    QTest::newRow("horizontal verdict") << "txtM" << edit << "Горизонтальная мишень";
    QTest::newRow("vertical verdict") << "Text5" << edit << "Вертикальная мишень";
    QTest::newRow("X of the point") << "Text6" << edit << "X точки";
    QTest::newRow("Y of the point") << "Text7" << edit << "Y точки";
    QTest::newRow("first angle") << "Text8" << edit << "Получившийся угол 1, град";
    QTest::newRow("second angle") << "Text9" << edit << "Получившийся угол 2, град";
    QTest::newRow("Бросок") << "CmdCalc" << button << "Бросок";
    QTest::newRow("Показать точку") << "Command2" << button << "Показать точку";
    QTest::newRow("Попасть по точке") << "Command1" << button << "Попасть по точке";
    QTest::newRow("canvas") << "pic1" << int(QAccessible::Client) << "Поле траекторий";
}

void TestAccessibility::names()
{
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QAccessibleInterface* accessible = of(control.toUtf8().constData());
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(int(accessible->role()), role);
    QVERIFY(!accessible->state().invisible);
    // This holds for the output fields and the canvas too, not just for inputs and buttons.
    QVERIFY(accessible->state().focusable);
}

void TestAccessibility::stripsOutOfTree_data()
{
    QTest::addColumn<QString>("strip");
    for (const char* name :
         {"Label21", "Label26", "Label25", "Label24", "Label22", "Label4", "Label17", "Label23"})
        QTest::newRow(name) << name;
}

void TestAccessibility::stripsOutOfTree()
{
    QFETCH(QString, strip);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(m_window);
    QAccessibleInterface* accessible = of(strip.toUtf8().constData());
    QVERIFY(accessible);
    // Membership is tested from both sides: the window must deny an index for the strip, and the
    // loop below must not meet its widget among the children it hands out.
    QCOMPARE(window->indexOfChild(accessible), -1);
    for (int i = 0; i < window->childCount(); ++i)
        QVERIFY(window->child(i)->object() != accessible->object());
    // Should an event still name it, it says nothing.
    QVERIFY(accessible->state().invisible);
    QCOMPARE(accessible->text(QAccessible::Name), QString());
    // It still draws on screen.
    QVERIFY(accessible->object() && static_cast<QWidget*>(accessible->object())->isVisible());
}

// Reading the window's children in order, as a screen reader walks them:
// the captions are there and no placeholder caption of a strip is.
void TestAccessibility::captionsRead()
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(m_window);
    QCOMPARE(window->text(QAccessible::Name), MainWindow::title());
    QStringList read;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        if (!child->state().invisible)
            read << child->text(QAccessible::Name);
    }
    // The list is searched for whole names, so a caption that is merely part of a longer name does
    // not count.
    for (const char* caption : {"Ввод необходимых значений", "Мишени", "X max",
                                "Поподание по точке", "Получившиеся углы"})
        QVERIFY2(read.contains(QString::fromUtf8(caption)), caption);
    for (const QString& name : read)
        QVERIFY2(!name.startsWith("Label"), qPrintable(name));
}

// Widgets need a QApplication, which this macro creates before running the tests.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
