// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a pupil who cannot see the window hears and reads: the sentence
// each command announces, once for each press, with the focus left on
// the button and nothing added to the window; the canvas's description
// of its picture; and the text that explains every field. The sentences
// are those of the accessibility events Qt sends, which it sends only
// where a platform's bridge is on: run under Xvfb with a session's
// accessibility bus for them (test_spokenresults_atspi).
#include "platform/windowwait.h"
#include "tests/support/examples.h"
#include "tests/support/windowdriver.h"
#include "ui/layout.h"

#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using testing::WindowDriver;

namespace {

// Every sentence the window hands to a screen reader, oldest first, read
// from the accessibility events themselves as the platform's bridge gets
// them: Qt 6.8's announcement, or before it the notification shown again
// with the sentence as its name.
class Heard {
public:
    Heard()
    {
        sentences().clear();
        QAccessible::setActive(true);
        m_previous = QAccessible::installUpdateHandler(&Heard::update);
    }
    ~Heard() { QAccessible::installUpdateHandler(m_previous); }
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;

    static QStringList& sentences()
    {
        static QStringList all;
        return all;
    }

    /// Whether a platform's accessibility bridge is on, without which Qt
    /// sends no accessibility event at all: AT-SPI's where a session has
    /// it, not the offscreen platform's, nor Windows' before a client asks.
    static bool listening() { return QAccessible::isActive(); }

private:
    static void update(QAccessibleEvent* event)
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement)
            sentences() << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#else
        QAccessibleInterface* shown = event->accessibleInterface();
        if (event->type() == QAccessible::ObjectShow && shown
            && shown->role() == QAccessible::Notification)
            sentences() << shown->text(QAccessible::Name);
#endif
    }

    QAccessible::UpdateHandler m_previous = nullptr;
};

// What each field is said to hold, written out here rather than taken
// from the layout table, so that two texts swapped there show.
const QList<std::pair<const char*, const char*>> kExplanations{
    {"txtV0", "Начальная скорость броска, м/с"},
    {"txtA", "Угол броска к горизонту, градусы"},
    {"txtS", "Расстояние до начала горизонтальной мишени, м"},
    {"txtL", "Длина горизонтальной мишени, м"},
    {"Text4", "Расстояние до вертикальной мишени, м"},
    {"Text1", "Высота нижнего края вертикальной мишени, м"},
    {"Text3", "Длина вертикальной мишени, м"},
    {"txtX", "Дальность броска в целых метрах"},
    {"Text2", "Наибольшая высота броска в целых метрах"},
    {"txtM", "Недолет, Перелет или Попадание по горизонтальной мишени"},
    {"Text5", "Недолет, Перелет или Попадание по вертикальной мишени"},
    {"Text6", "Расстояние до точки, м"},
    {"Text7", "Высота точки над местом броска, м"},
    {"Text8", "Крутой угол броска через точку в целых градусах"},
    {"Text9", "Пологий угол броска через точку в целых градусах"},
};

} // namespace

class TestSpokenResults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void afterEachCommand_data();
    void afterEachCommand();
    void oncePerPress();
    void nothingShown();
    void fieldsExplainThemselves_data();
    void fieldsExplainThemselves();
    void explanationsDiffer();

private:
    static QString pictureOf(WindowDriver& driver)
    {
        return QAccessible::queryAccessibleInterface(driver.window.findChild<QWidget*>("pic1"))
            ->text(QAccessible::Description);
    }
    static QPushButton* button(WindowDriver& driver, const char* name)
    {
        return driver.window.findChild<QPushButton*>(QString::fromUtf8(name));
    }
};

// Where the run says a bridge is there, it must come on: the sentences are
// then heard, not skipped.
void TestSpokenResults::initTestCase()
{
    if (qEnvironmentVariableIsSet("BALLISTICS_EXPECT_BRIDGE")) {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitFor([] { return Heard::listening(); }, 30000));
    }
}

void TestSpokenResults::afterEachCommand_data()
{
    QTest::addColumn<QStringList>("inputs"); // V0, A, S, L, X1, H1, L1, X, Y
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("picture");

    const QString throwFrame = "Оси броска: от 0 до 40 м вдаль, от -5 до 10 м в высоту.";
    const QString pointFrame = "Оси точки: от 0 до 40 м вдаль, от -1 до 14 м в высоту.";
    // The example's own sentence, which the test scripts hear too.
    const QString example = testing::spokenExample("throw");
    const QString examplePicture = throwFrame
        + " Путь броска падает на 40 м, высшая точка 10 м. Горизонтальная мишень от 35 до 45 м,"
          " вертикальная мишень на 20 м, от 5 до 10 м в высоту.";
    QTest::newRow("throw") << QStringList{"20", "45", "35", "10", "20", "5", "5"} << "CmdCalc"
                           << example << examplePicture;
    QTest::newRow("targets in fractions")
        << QStringList{"15", "60", "2.5", "0.25", "7.5", "1", "1e-3"} << "CmdCalc"
        << "X max 19 м, Y max 8 м, горизонтальная мишень — Перелет, вертикальная — Перелет."
        << throwFrame
            + " Путь броска падает на 19 м, высшая точка 8 м. Горизонтальная мишень от 2.5 до 2.75"
              " м, вертикальная мишень на 7.5 м, от 1 до 1.001 м в высоту.";
    QTest::newRow("endless targets")
        << QStringList{"20", "45", "35", "1e400", "20", "5", "1e400"} << "CmdCalc"
        << "X max 40 м, Y max 10 м, горизонтальная мишень — Попадание, вертикальная — Попадание."
        << throwFrame
            + " Путь броска падает на 40 м, высшая точка 10 м. Горизонтальная мишень от 35 до"
              " бесконечности м, вертикальная мишень на 20 м, от 5 до бесконечности м в высоту.";
    // Targets that run back without end: their far ends are said as minus
    // infinity, not as infinity.
    QTest::newRow("targets back to minus infinity")
        << QStringList{"20", "45", "35", "-1e400", "20", "5", "-1e400"} << "CmdCalc"
        << "X max 40 м, Y max 10 м, горизонтальная мишень — Перелет, вертикальная — Перелет."
        << throwFrame
            + " Путь броска падает на 40 м, высшая точка 10 м. Горизонтальная мишень от 35 до"
              " минус бесконечности м, вертикальная мишень на 20 м, от 5 до минус бесконечности"
              " м в высоту.";
    // The numbers a command read are said to six digits, as typed: none
    // of them rounded to four.
    QTest::newRow("targets to six digits")
        << QStringList{"20", "45", "35.125", "10.0625", "20.125", "5.0625", "0.03125"} << "CmdCalc"
        << "X max 40 м, Y max 10 м, горизонтальная мишень — Попадание, вертикальная — Перелет."
        << throwFrame
            + " Путь броска падает на 40 м, высшая точка 10 м. Горизонтальная мишень от 35.125 до"
              " 45.1875 м, вертикальная мишень на 20.125 м, от 5.0625 до 5.09375 м в высоту.";
    // The height at X1 has no value without a speed: the vertical verdict
    // is empty and nothing is drawn.
    QTest::newRow("no speed")
        << QStringList{"0", "45", "35", "10", "20", "5", "5"} << "CmdCalc"
        << "X max 0 м, Y max 0 м, горизонтальная мишень — Недолет, вертикальная — нет значения."
        << "Поле пусто.";
    QTest::newRow("overflowing speed")
        << QStringList{"1e200", "45", "35", "10", "20", "5", "5"} << "CmdCalc"
        << "X max — нет значения, Y max — нет значения, горизонтальная мишень — нет значения,"
           " вертикальная — Перелет."
        << "Поле пусто.";
    QTest::newRow("show the point")
        << QStringList{"", "", "", "", "", "", "", "20", "5"} << "Command2"
        << "Точка X 20 м, Y 5 м обведена кружком."
        << pointFrame + " Точка X 20 м, Y 5 м обведена кружком.";
    QTest::newRow("point to six digits")
        << QStringList{"", "", "", "", "", "", "", "20.125", "5.0625"} << "Command2"
        << "Точка X 20.125 м, Y 5.0625 м обведена кружком."
        << pointFrame + " Точка X 20.125 м, Y 5.0625 м обведена кружком.";
    QTest::newRow("point past the right edge")
        << QStringList{"", "", "", "", "", "", "", "40.5", "5"} << "Command2"
        << "Точка X 40.5 м, Y 5 м за краем поля."
        << pointFrame + " Точка X 40.5 м, Y 5 м за краем поля.";
    QTest::newRow("point below the bottom")
        << QStringList{"", "", "", "", "", "", "", "10", "-1.5"} << "Command2"
        << "Точка X 10 м, Y -1.5 м за краем поля."
        << pointFrame + " Точка X 10 м, Y -1.5 м за краем поля.";
    QTest::newRow("hit the point")
        << QStringList{"20", "", "", "", "", "", "", "20", "0"} << "Command1"
        << "Получившиеся углы 75 град и 14 град."
        << pointFrame
            + " Два пути броска через точку X 20 м, Y 0 м, под углами 75 град и 14 град; точка"
              " обведена кружком.";
    // The point lies below the canvas, and so does its circle.
    QTest::newRow("an angle below the horizon")
        << QStringList{"20", "", "", "", "", "", "", "10", "-3"} << "Command1"
        << "Получившиеся углы 83 град и -10 град."
        << pointFrame
            + " Два пути броска через точку X 10 м, Y -3 м, под углами 83 град и -10 град; точка"
              " за краем поля.";
    QTest::newRow("hit the point to six digits")
        << QStringList{"20", "", "", "", "", "", "", "20.125", "5.0625"} << "Command1"
        << "Получившиеся углы 73 град и 30 град."
        << pointFrame
            + " Два пути броска через точку X 20.125 м, Y 5.0625 м, под углами 73 град и 30 град;"
              " точка обведена кружком.";
    const QString unreachable = "При этой скорости в точку не попасть.";
    const QString markedPoint = pointFrame + " Точка X 20 м, Y 5 м обведена кружком.";
    QTest::newRow("out of reach") << QStringList{"5", "", "", "", "", "", "", "20", "5"}
                                  << "Command1" << unreachable << markedPoint + " " + unreachable;
}

void TestSpokenResults::afterEachCommand()
{
    QFETCH(QStringList, inputs);
    QFETCH(QString, command);
    QFETCH(QString, sentence);
    QFETCH(QString, picture);

    WindowDriver driver;
    const Heard heard;
    QCOMPARE(pictureOf(driver), "Поле пусто.");
    driver.typeInputs(inputs);
    driver.click(command.toUtf8().constData());
    QCOMPARE(pictureOf(driver), picture);
    if (!Heard::listening())
        QSKIP("no accessibility bridge is on here to hear the sentence");
    QCOMPARE(heard.sentences(), QStringList{sentence});
}

// Each press is heard once, by keyboard or mouse, with the focus left on
// the button; coming back to the button says nothing more.
void TestSpokenResults::oncePerPress()
{
    if (!Heard::listening())
        QSKIP("no accessibility bridge is on here to hear the sentences");
    WindowDriver driver;
    const Heard heard;
    driver.window.activateWindow();
    QVERIFY(testing::waitForActive(&driver.window));
    driver.typeExample();
    QVERIFY(heard.sentences().isEmpty());

    const QString results = testing::spokenExample("throw");
    QPushButton* calc = button(driver, "CmdCalc");
    calc->setFocus();
    QTest::keyClick(calc, Qt::Key_Space);
    QCOMPARE(heard.sentences(), QStringList{results});
    QCOMPARE(QApplication::focusWidget(), calc);
    QTest::keyClick(calc, Qt::Key_Space);
    QCOMPARE(heard.sentences(), QStringList({results, results}));

    QTest::keyClick(calc, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != calc);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), calc);
    QCOMPARE(heard.sentences().size(), 2);

    driver.click("Command1");
    driver.click("Command2");
    QCOMPARE(heard.sentences().mid(2),
             QStringList({"Получившиеся углы 74 град и 29 град.",
                          "Точка X 20 м, Y 5 м обведена кружком."}));
}

// The announcement draws nothing: "Показать точку" writes no field, so
// outside the canvas the window looks as it did before the press.
void TestSpokenResults::nothingShown()
{
    WindowDriver driver;
    const Heard heard;
    driver.typeExample();
    QPushButton* show = button(driver, "Command2");
    show->setFocus();
    const QImage before = driver.window.grab().toImage();
    QTest::keyClick(show, Qt::Key_Space);
    const QImage after = driver.window.grab().toImage();

    const QRect canvas = driver.window.findChild<QWidget*>("pic1")->geometry();
    const qreal ratio = after.devicePixelRatio();
    QCOMPARE(after.size(), before.size());
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (!canvas.contains(QPoint(int(x / ratio), int(y / ratio))))
                QVERIFY2(after.pixel(x, y) == before.pixel(x, y),
                         qPrintable(QString("changed at %1, %2").arg(x).arg(y)));
    if (!Heard::listening())
        QSKIP("no accessibility bridge is on here to hear the sentence");
    QCOMPARE(heard.sentences().size(), 1);
}

void TestSpokenResults::fieldsExplainThemselves_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("help");
    QStringList fields;
    for (const ballistics::ControlRow& row : ballistics::windowLayout())
        if (row.kind == ballistics::ControlKind::InputField
            || row.kind == ballistics::ControlKind::OutputField)
            fields << QString::fromUtf8(row.name);
    QStringList explained;
    for (const auto& [field, help] : kExplanations) {
        explained << QString::fromUtf8(field);
        QTest::newRow(field) << QString::fromUtf8(field) << QString::fromUtf8(help);
    }
    fields.sort();
    explained.sort();
    QCOMPARE(explained, fields);
}

// The tooltip and the accessible description are one text, in Russian.
void TestSpokenResults::fieldsExplainThemselves()
{
    QFETCH(QString, field);
    QFETCH(QString, help);
    WindowDriver driver;
    QLineEdit* edit = driver.field(field.toUtf8().constData());
    QVERIFY(!help.isEmpty());
    QVERIFY(help.contains(QRegularExpression("[а-яА-Я]")));
    QCOMPARE(edit->toolTip(), help);
    QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Description), help);
}

void TestSpokenResults::explanationsDiffer()
{
    QSet<QString> seen;
    for (const ballistics::ControlRow& row : ballistics::windowLayout()) {
        if (!row.help)
            continue;
        const QString help = QString::fromUtf8(row.help);
        QVERIFY2(!seen.contains(help), row.name);
        seen.insert(help);
    }
}

QTEST_MAIN(TestSpokenResults)
#include "test_spokenresults.moc"
