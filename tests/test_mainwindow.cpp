// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The live window against the figures of its layout. The test keeps its
// own copy of every figure, in twips, so that a slip in the
// window's layout table shows up here.
#include "platform/windowwait.h"
#include "tests/support/textfit.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace ballistics;

namespace {

// Checks a freshly built MainWindow against a hand-kept table of what it should contain. Each row
// of kControls becomes one run of controls(), which finds the widget by object name and compares
// its place, font and type; noOtherControls() reads the same table the other way, to catch widgets
// that have no row. The remaining tests look at the window as a whole: size, colours, tab order,
// focus and text fit. Qt Test calls init() and cleanup() around every test and every data row, so
// no run sees a window that another has changed.
enum Kind { Field, Button, Picture, Label };

// One row of the table. The name is the widget's object name and the text is UTF-8; the four
// figures are twips, while the font size is already in pixels.
struct Expected {
    const char* name;
    Kind kind;
    int left, top, width, height;
    const char* family;
    int pixelSize;
    const char* text;
    // Read for labels only: controls() demands centred text of every field and ignores this for
    // buttons and the picture.
    bool centred;
};

// The faces the window asks for on this platform, named by the build:
// Windows' own, or the Liberation faces that stand in for them elsewhere.
constexpr const char* sans = BALLISTICS_SANS_FACE;
constexpr const char* serif = BALLISTICS_SERIF_FACE;

// The window font "MS Sans Serif" 9.75 pt is 13 px; 8.25 pt 11 px, 12 pt
// 16 px, 13.5 pt 18 px; "Times New Roman" 21.75 pt 29 px.
// clang-format off
const Expected kControls[] = {
    {"txtV0", Field, 600, 600, 2055, 372, sans, 16, "", true},
    {"txtA", Field, 4560, 600, 2175, 372, sans, 16, "", true},
    {"txtS", Field, 8160, 1080, 1575, 372, sans, 16, "", true},
    {"txtL", Field, 8160, 1560, 1575, 372, sans, 16, "", true},
    {"Text4", Field, 10920, 1080, 1695, 270, sans, 13, "", true},
    {"Text1", Field, 10920, 1440, 1695, 345, sans, 13, "", true},
    {"Text3", Field, 10920, 1920, 1695, 360, sans, 13, "", true},
    {"txtX", Field, 8400, 3240, 1212, 372, sans, 16, "", true},
    {"Text2", Field, 8400, 3720, 1215, 375, sans, 13, "", true},
    {"CmdCalc", Button, 10320, 3240, 2655, 795, sans, 11, "Бросок", true},
    {"txtM", Field, 9000, 4320, 1932, 372, sans, 16, "", true},
    {"Text5", Field, 9000, 4800, 1935, 375, sans, 13, "", true},
    {"Text6", Field, 9240, 6240, 1215, 345, sans, 13, "", true},
    {"Text7", Field, 9240, 6600, 1215, 330, sans, 13, "", true},
    {"Command2", Button, 10560, 6240, 2175, 615, sans, 13, "Показать точку", true},
    {"Command1", Button, 10560, 7080, 2175, 735, sans, 13, "Попасть по точке", true},
    {"Text8", Field, 9240, 7080, 1215, 345, sans, 13, "", true},
    {"Text9", Field, 9240, 7440, 1215, 360, sans, 13, "", true},
    {"pic1", Picture, 0, 1080, 7455, 7815, sans, 11, "", false},
    {"Label20", Label, 0, 0, 7575, 495, sans, 18, "Ввод необходимых значений", true},
    {"lblV0", Label, 0, 600, 495, 375, sans, 16, "V\u043e", true},
    {"lbl1", Label, 2760, 600, 495, 375, sans, 13, "м/с", false},
    {"lblA", Label, 3960, 600, 495, 375, sans, 16, "A", true},
    {"lbl2", Label, 6840, 600, 615, 375, sans, 13, "град", false},
    {"Label2", Label, 7560, 0, 5535, 495, sans, 18, "Мишени", true},
    {"Label15_1", Label, 7680, 600, 2655, 375, sans, 13, "Горизонтальная", true},
    {"Label15_0", Label, 10560, 600, 2535, 375, sans, 13, "Вертикальная", true},
    {"lblS", Label, 7680, 1080, 375, 375, sans, 16, "S", true},
    {"Label3", Label, 9840, 1080, 495, 375, sans, 13, "м", true},
    {"lblL", Label, 7680, 1560, 375, 375, sans, 16, "L", true},
    {"Label1", Label, 9840, 1560, 495, 375, sans, 13, "м", true},
    {"Д", Label, 10560, 1080, 255, 255, sans, 13, "X1", true},
    {"Label11", Label, 12720, 1080, 375, 255, sans, 13, "м", true},
    {"Label6", Label, 10560, 1440, 255, 375, sans, 13, "H1", true},
    {"Label8", Label, 12720, 1440, 375, 375, sans, 13, "м", true},
    {"Label7", Label, 10560, 1920, 255, 375, sans, 13, "L1", true},
    {"Label9", Label, 12720, 1920, 375, 375, sans, 13, "м", true},
    {"Label16", Label, 7560, 2400, 5535, 735, sans, 18, "Бросок и вывод максимальных значений", true},
    {"lbl4", Label, 7560, 3240, 735, 375, sans, 13, "X max", true},
    {"lbl5_0", Label, 9720, 3240, 495, 375, sans, 13, "м", true},
    {"Label5", Label, 7560, 3720, 735, 375, sans, 13, "Y max", true},
    {"lbl5_1", Label, 9720, 3720, 495, 375, sans, 13, "м", true},
    {"Label10", Label, 7560, 4320, 1335, 375, sans, 11, "Горизонтальная", false},
    {"Label12", Label, 7560, 4800, 1335, 375, sans, 11, "Вертикальная", false},
    {"Label18", Label, 7560, 5400, 5535, 735, serif, 29, "Поподание по точке", true},
    {"Label13", Label, 7560, 6240, 1575, 255, sans, 13, "X точки", true},
    {"Label14", Label, 7560, 6600, 1575, 255, sans, 13, "Y точки", true},
    {"Label19", Label, 7560, 7080, 1575, 735, sans, 13, "Получившиеся углы", true},
    {"Label21", Label, 7560, 0, 15, 2415, sans, 13, "", false},
    {"Label26", Label, 7560, 1920, 15, 6735, sans, 13, "Label26", false},
    {"Label25", Label, 0, 0, 15, 975, sans, 13, "Label25", false},
    {"Label24", Label, 13080, 0, 15, 8895, sans, 13, "Label24", false},
    {"Label22", Label, 3600, 360, 15, 615, sans, 13, "Label22", false},
    {"Label4", Label, 10440, 480, 15, 1815, sans, 13, "Label4", false},
    {"Label17", Label, 7560, 4200, 5535, 15, sans, 13, "Label17", false},
    {"Label23", Label, 7560, 8160, 5535, 735, sans, 13, "", false},
};
// clang-format on

int px(int twips)
{
    // 15 twips make a pixel, as at 96 dots an inch. The division is in floating point so that it
    // rounds to nearest: a height of 372 twips is 24.8 and gives 25, where whole-number division
    // would give 24.
    return qRound(twips / 15.0);
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void window();
    void controls_data();
    void controls();
    void noOtherControls();
    void backgrounds();
    void tabOrder();
    void initialFocus();
    void noTextClipped();

private:
    // Owned by the test and valid from init() to cleanup(). Its child widgets go with it, so no
    // pointer to one may be kept between tests.
    MainWindow* m_window = nullptr;
};

void TestMainWindow::init()
{
    m_window = new MainWindow;
    m_window->show();
    // A failed check here makes Qt Test skip the test function, so the tests can count on a window
    // that is on screen.
    QVERIFY(testing::waitForExposed(m_window));
}

void TestMainWindow::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void TestMainWindow::window()
{
    QCOMPARE(m_window->objectName(), "frm1");
    QCOMPARE(m_window->size(), QSize(875, 591));
    // Equal limits mean the window can't be resized, so the size checked above is the only one it
    // can have.
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    QCOMPARE(m_window->palette().color(QPalette::Window), QColor(192, 192, 192));
}

// Passes an index rather than the row itself, which spares Expected a metatype declaration. The
// object name serves as the row's name, so a failure says which control is wrong.
void TestMainWindow::controls_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kControls)); ++i)
        QTest::newRow(kControls[i].name) << i;
}

void TestMainWindow::controls()
{
    QFETCH(int, index);
    const Expected& e = kControls[index];
    // The name is decoded as UTF-8 because one label has a Cyrillic name. The check after it stops
    // the run before a null pointer is used.
    auto* control = m_window->findChild<QWidget*>(QString::fromUtf8(e.name));
    QVERIFY(control);
    // Each figure is converted on its own. For txtV0, 600, 600, 2055 and 372 twips give a
    // rectangle at 40, 40 that is 137 by 25 pixels.
    QCOMPARE(control->geometry(), QRect(px(e.left), px(e.top), px(e.width), px(e.height)));
    // This is the family the control asks for, not the one the font system may put in its place,
    // so the check doesn't depend on the fonts installed.
    QCOMPARE(control->font().family(), e.family);
    // Qt reports -1 here for a font sized in points, so this also demands that the size was set in
    // pixels.
    QCOMPARE(control->font().pixelSize(), e.pixelSize);
    QCOMPARE(control->font().weight(), QFont::Normal);
    QCOMPARE(control->font().italic(), false);

    const QString text = QString::fromUtf8(e.text);
    // What is left depends on the type. A qobject_cast to the wrong class gives null, so the check
    // after each cast also proves the control's type.
    switch (e.kind) {
    case Field: {
        auto* edit = qobject_cast<QLineEdit*>(control);
        QVERIFY(edit);
        QCOMPARE(edit->text(), text);
        QCOMPARE(edit->alignment(), Qt::AlignCenter);
        QVERIFY(!edit->isReadOnly());
        break;
    }
    case Button: {
        auto* button = qobject_cast<QPushButton*>(control);
        QVERIFY(button);
        QCOMPARE(button->text(), text);
        break;
    }
    case Picture:
        // Compares the exact class name, namespace included, so the canvas's own header isn't
        // needed; a subclass with its own Q_OBJECT would fail.
        QCOMPARE(control->metaObject()->className(), "ballistics::Canvas");
        break;
    case Label: {
        auto* label = qobject_cast<QLabel*>(control);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->alignment(), Qt::AlignTop | (e.centred ? Qt::AlignHCenter : Qt::AlignLeft));
        break;
    }
    }
}

// Compares two sets of names, so both an extra widget and a missing one fail. Only direct children
// count, which keeps out widgets that a control may create inside itself. A visible child without
// a name adds an empty string, which no row has, and fails too.
void TestMainWindow::noOtherControls()
{
    QSet<QString> expected;
    for (const Expected& e : kControls)
        expected.insert(QString::fromUtf8(e.name));
    QSet<QString> live;
    // A widget of no size is none of the window's controls: it shows
    // nothing and takes no focus (the screen reader's notification).
    for (QWidget* child : m_window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->geometry().isEmpty())
            live.insert(child->objectName());
    QCOMPARE(live, expected);
}

void TestMainWindow::backgrounds()
{
    // The default background is the window palette's button face, not the
    // window's grey.
    const QPalette colours = m_window->palette();
    // A label that doesn't fill its background gives an invalid colour, which equals none of the
    // expected ones, so setting the palette without turning on the fill still fails.
    auto background = [this](const char* name) {
        auto* label = m_window->findChild<QLabel*>(QString::fromUtf8(name));
        return label->autoFillBackground() ? label->palette().color(QPalette::Window) : QColor();
    };
    QCOMPARE(background("lblV0"), QColor(Qt::white));
    QCOMPARE(background("lbl5_1"), QColor(Qt::white));
    QCOMPARE(background("Label5"), colours.color(QPalette::HighlightedText));
    QCOMPARE(background("Label20"), colours.color(QPalette::Button));
    QCOMPARE(background("Label17"), colours.color(QPalette::Button));
    // Without this difference the two button-face checks above would also pass for labels filled
    // with the window's grey.
    QVERIFY(colours.color(QPalette::Button) != colours.color(QPalette::Window));
}

// Walks the focus chain from txtA and expects the 19 names in turn: the 15 fields, the 3 buttons
// and the picture.
void TestMainWindow::tabOrder()
{
    const QStringList order{"txtA",  "txtM",  "txtX",     "Command1", "CmdCalc", "pic1",  "txtV0",
                            "txtS",  "txtL",  "Text2",    "Text1",    "Text3",   "Text4", "Text5",
                            "Text6", "Text7", "Command2", "Text8",    "Text9"};
    QWidget* widget = m_window->findChild<QWidget*>("txtA");
    for (const QString& name : order) {
        QCOMPARE(widget->objectName(), name);
        QVERIFY(widget->focusPolicy() & Qt::TabFocus);
        widget = widget->nextInFocusChain();
        // The chain also holds widgets that Tab passes over, such as labels. It is a ring, and the
        // current widget was just shown to accept Tab, so the loop ends there at the latest.
        while (!(widget->focusPolicy() & Qt::TabFocus))
            widget = widget->nextInFocusChain();
    }
    // Arriving back at txtA after the last name proves that the list leaves out no further Tab
    // stop.
    QCOMPARE(widget->objectName(), "txtA");
}

void TestMainWindow::initialFocus()
{
    // Qt reports no focus widget while none of the application's windows is active, so the window
    // must be active before the focus is read.
    m_window->activateWindow();
    QVERIFY(testing::waitForActive(m_window));
    QCOMPARE(QApplication::focusWidget(), m_window->findChild<QWidget*>("txtA"));
}

void TestMainWindow::noTextClipped()
{
    const QStringList clipped = testing::clippedTexts(m_window);
    // The entries go into the failure message, so one run reports them all.
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(", ")));
}

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
