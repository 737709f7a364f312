// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on the screen it starts on, whose size BALLISTICS_SCREEN
// names (an offscreen screen of that size, or Xvfb's): the whole window
// within the screen's available area and all of it within a user's reach,
// every control brought into view by the keyboard, every button pressed;
// the zoom steps that fit that screen (BALLISTICS_EXPECTED_STEPS), the
// last filling it, each laying out the same window larger, the picture
// drawn anew at its scale, the window kept inside the screen as it grows,
// and the choice kept for the next start, whatever the file holds.
// Under a window manager (BALLISTICS_DESKTOP, tests/on_xvfb.sh --desktop)
// the work area and the window's frame are read from it as any X client
// reads them (xprop, xwininfo), not through Qt; the frame it is to draw is
// BALLISTICS_EXPECTED_FRAME (left, right, top, bottom), which the steps
// expected are for; there the window fits itself again to a panel started
// after it (BALLISTICS_DOCKPANEL, scripts/dockpanel.py) and once it goes.
#include "platform/windowwait.h"
#include "tests/support/examples.h"
#include "tests/support/imagetools.h"
#include "ui/canvas.h"
#include "ui/fittedwindow.h"
#include "ui/layout.h"
#include "ui/layoutpixels.h"
#include "ui/mainwindow.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <memory>

using ballistics::Canvas;
using ballistics::FittedWindow;

namespace {

QSize expectedScreen()
{
    const QStringList size = qEnvironmentVariable("BALLISTICS_SCREEN").split(QLatin1Char('x'));
    return size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize();
}

QList<qreal> expectedSteps()
{
    QList<qreal> steps;
    for (const QString& step : qEnvironmentVariable("BALLISTICS_EXPECTED_STEPS").split(' '))
        steps.append(step.toDouble());
    return steps;
}

bool underWindowManager()
{
    return qEnvironmentVariableIsSet("BALLISTICS_DESKTOP");
}

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// What an X tool prints.
QString xTool(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(10000) || tool.exitCode() != 0)
        qFatal("%s %s failed: %s", qPrintable(program), qPrintable(arguments.join(' ')),
               tool.readAllStandardError().constData());
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

// The numbers of a property as xprop -notype prints it ("NAME = 1, 2"),
// none where the window has no such property.
QList<int> cardinals(const QString& printed)
{
    QList<int> numbers;
    const qsizetype equals = printed.indexOf(QLatin1Char('='));
    if (equals < 0)
        return numbers;
    for (const QString& number : printed.mid(equals + 1).split(QLatin1Char(',')))
        numbers.append(number.trimmed().toInt());
    return numbers;
}

// The frame the window manager told the window it drew
// (_NET_FRAME_EXTENTS), null before it has and where none frames it.
QMargins toldFrame(const QWidget* window)
{
    if (!underWindowManager())
        return {};
    const QList<int> extents = cardinals(
        xTool(QStringLiteral("xprop"),
              {QStringLiteral("-id"), QString::number(window->winId()), QStringLiteral("-notype"),
               QStringLiteral("_NET_FRAME_EXTENTS")}));
    if (extents.size() != 4)
        return {};
    return {extents[0], extents[2], extents[1], extents[3]};
}

// The frame the window is to get: the window manager's, or the title bar
// the window counts on where none frames it.
QMargins expectedFrame()
{
    if (!underWindowManager())
        return {0, 32, 0, 0};
    const QStringList sides = qEnvironmentVariable("BALLISTICS_EXPECTED_FRAME").split(' ');
    if (sides.size() != 4)
        qFatal("BALLISTICS_EXPECTED_FRAME names no frame: left, right, top, bottom");
    return {sides[0].toInt(), sides[2].toInt(), sides[1].toInt(), sides[3].toInt()};
}

// The screen less its panels: the window manager's work area
// (_NET_WORKAREA), or the screen's available area where there is none.
QRect workArea(const QWidget* window)
{
    if (!underWindowManager())
        return window->screen()->availableGeometry();
    const QList<int> area = cardinals(xTool(
        QStringLiteral("xprop"),
        {QStringLiteral("-root"), QStringLiteral("-notype"), QStringLiteral("_NET_WORKAREA")}));
    if (area.size() < 4)
        qFatal("the window manager tells no work area");
    return {area[0], area[1], area[2], area[3]};
}

// The window with its frame where the X server has it, or where Qt has
// it on a platform with no server.
QRect framedOnScreen(const QWidget* window)
{
    if (!onX11())
        return window->frameGeometry();
    int values[4] = {};
    const QStringList keys{QStringLiteral("Absolute upper-left X:"),
                           QStringLiteral("Absolute upper-left Y:"), QStringLiteral("Width:"),
                           QStringLiteral("Height:")};
    const QString info = xTool(QStringLiteral("xwininfo"),
                               {QStringLiteral("-id"), QString::number(window->winId())});
    for (const QString& line : info.split(QLatin1Char('\n')))
        for (int i = 0; i < 4; ++i)
            if (line.trimmed().startsWith(keys[i]))
                values[i] = line.trimmed().mid(keys[i].size()).trimmed().toInt();
    const QRect inside(values[0], values[1], values[2], values[3]);
    return inside.marginsAdded(toldFrame(window));
}

QString describe(const QRect& rect)
{
    return QStringLiteral("%1x%2+%3+%4")
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x())
        .arg(rect.y());
}

// The ink of the picture, one bit a pixel, grown by the radius: a pixel is
// set where some ink lies within that many pixels, across and down.
QImage grownInk(const QImage& picture, int radius)
{
    QImage grown(picture.size(), QImage::Format_Mono);
    grown.fill(0);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (testing::isInk(picture, x, y))
                for (int dy = -radius; dy <= radius; ++dy)
                    for (int dx = -radius; dx <= radius; ++dx)
                        if (grown.rect().contains(x + dx, y + dy))
                            grown.setPixel(x + dx, y + dy, 1);
    return grown;
}

// The inked pixels of the picture that lie outside the other's grown ink.
int inkAwayFrom(const QImage& picture, const QImage& grown)
{
    int away = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            away += testing::isInk(picture, x, y) && grown.pixelIndex(x, y) == 0 ? 1 : 0;
    return away;
}

} // namespace

class TestFittedWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void screenIsAsNamed();
    void wholeWindowReachable();
    void everyButtonByKeyboard_data();
    void everyButtonByKeyboard();
    void everyControlInViewByTab_data();
    void everyControlInViewByTab();
    void zoomStepsThatFit();
    void largestZoomFills();
    void zoomedWindowKeptInside();
    void zoomedLayout_data();
    void zoomedLayout();
    void zoomedPicture_data();
    void zoomedPicture();
    void zoomKeptForNextStart();
    void zoomTooLargeForThisScreen();
    void panelAfterStart();
    void zoomFromAnySettings_data();
    void zoomFromAnySettings();

private:
    void start();
    // Whether the window is where the X server has it, framed as the window
    // manager told it, once the server and the window manager have done
    // what the window asked of them.
    bool settled();
    // Whether the window, settled, lies within the area, once it has
    // fitted itself to it.
    bool settledIn(const QRect& area);
    template <class Control> Control* found(const char* name);
    void type(const char* name, const char* text);
    void typeExample();
    // The zoom the window reaches with the key pressed again and again.
    qreal pressUntilStill(int key);
    // Zooms in by the keys until the window's zoom is that step.
    void zoomTo(qreal step);
    QAction* zoomAction(const QString& text);
    // Where the view shows the control, in the view's coordinates: all of
    // it that frm1 draws, which leaves out the canvas's lowest 2 pixels,
    // its border, as the layout lays it 30 twips past the client area.
    QRect seen(const QWidget* control) const;
    // The frame the window has: the one the window manager told, or the
    // title bar the window counts on where none does.
    QMargins frame() const;
    // Every file in the test's configuration folder, where it has one of
    // its own (Windows keeps the user's in the Wine prefix's profile, with
    // others' files).
    QStringList configurationFiles() const;

    std::unique_ptr<FittedWindow> m_window;
};

void TestFittedWindow::init()
{
    QFile::remove(FittedWindow::settingsPath());
}

void TestFittedWindow::cleanup()
{
    m_window.reset();
}

void TestFittedWindow::start()
{
    m_window = std::make_unique<FittedWindow>();
    m_window->show();
    QVERIFY(testing::waitForExposed(m_window.get()));
    m_window->activateWindow();
    QVERIFY(testing::waitForActive(m_window.get()));
    QVERIFY2(settled(),
             qPrintable(QStringLiteral("the window at %1 on the X server, at %2 for Qt")
                            .arg(describe(framedOnScreen(m_window.get())),
                                 describe(m_window->frameGeometry()))));
}

bool TestFittedWindow::settled()
{
    if (!onX11())
        return true;
    return QTest::qWaitFor(
        [this] {
            if (underWindowManager() && toldFrame(m_window.get()).isNull())
                return false;
            return framedOnScreen(m_window.get()) == m_window->frameGeometry();
        },
        10000);
}

bool TestFittedWindow::settledIn(const QRect& area)
{
    return QTest::qWaitFor(
        [this, &area] {
            if (underWindowManager() && toldFrame(m_window.get()).isNull())
                return false;
            const QRect framed = framedOnScreen(m_window.get());
            return framed == m_window->frameGeometry() && area.contains(framed);
        },
        10000);
}

QRect TestFittedWindow::seen(const QWidget* control) const
{
    const QWidget* form = m_window->form();
    const QRect drawn = QRect(control->mapTo(form, QPoint()), control->size()) & form->rect();
    return drawn.translated(form->mapTo(m_window->viewport(), QPoint()));
}

QMargins TestFittedWindow::frame() const
{
    const QMargins told = toldFrame(m_window.get());
    return told.isNull() ? QMargins(0, 32, 0, 0) : told;
}

QStringList TestFittedWindow::configurationFiles() const
{
    const QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (home.isEmpty() || !FittedWindow::settingsPath().startsWith(home + QLatin1Char('/')))
        return {QStringLiteral("ballistics/ballistics.ini")};
    QStringList files;
    QDirIterator all(home, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (all.hasNext())
        files << QDir(home).relativeFilePath(all.next());
    return files;
}

template <class Control> Control* TestFittedWindow::found(const char* name)
{
    auto* control = m_window->findChild<Control*>(QString::fromUtf8(name));
    if (!control)
        qFatal("the window has no %s named %s", Control::staticMetaObject.className(), name);
    return control;
}

void TestFittedWindow::type(const char* name, const char* text)
{
    auto* field = found<QLineEdit>(name);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, QString::fromLatin1(text));
}

void TestFittedWindow::typeExample()
{
    const std::vector<const char*> names = ballistics::inputFieldNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        type(names[i], testing::kExampleInputs[i]);
}

QAction* TestFittedWindow::zoomAction(const QString& text)
{
    for (QAction* action : found<Canvas>("pic1")->actions())
        if (action->text() == text)
            return action;
    qFatal("the canvas's menu has no %s", qPrintable(text));
}

qreal TestFittedWindow::pressUntilStill(int key)
{
    for (int i = 0; i < 10; ++i) {
        const qreal before = m_window->zoom();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
        if (m_window->zoom() == before)
            break;
    }
    return m_window->zoom();
}

void TestFittedWindow::zoomTo(qreal step)
{
    for (int i = 0; i < 10 && m_window->zoom() < step; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(m_window->zoom(), step);
    QVERIFY(settled());
}

// The screen and its work area as the test was told; under a window
// manager, the frame it draws and the work area Qt takes, its own.
void TestFittedWindow::screenIsAsNamed()
{
    start();
    QCOMPARE(m_window->screen()->size(), expectedScreen());
    if (underWindowManager()) {
        QCOMPARE(m_window->screen()->availableGeometry(), workArea(m_window.get()));
        QCOMPARE(toldFrame(m_window.get()), expectedFrame());
        QCOMPARE(m_window->windowHandle()->frameMargins(), expectedFrame());
    }
}

// Within the work area, frame and title bar included; frm1 laid out as
// ever inside; and all of it within the reach of a user's scroll bars: a
// scroll bar where frm1 is larger than the view, and none hiding what no
// bar can reach.
void TestFittedWindow::wholeWindowReachable()
{
    start();
    const QRect area = workArea(m_window.get());
    QVERIFY2(area.contains(framedOnScreen(m_window.get())),
             qPrintable(QStringLiteral("frame %1 in the work area %2")
                            .arg(describe(framedOnScreen(m_window.get())), describe(area))));
    QCOMPARE(m_window->zoom(), 1.0);
    auto* form = found<ballistics::MainWindow>("frm1");
    QCOMPARE(form->size(), QSize(875, 591));
    for (const ballistics::ControlRow& row : ballistics::windowLayout())
        QCOMPARE(found<QWidget>(row.name)->geometry(), ballistics::pixelRect(row));

    const QSize room = area.size().shrunkBy(frame());
    const bool narrow = room.width() < 875;
    const bool low = room.height() < 591;
    QCOMPARE(m_window->horizontalScrollBar()->isVisible(), narrow);
    QCOMPARE(m_window->verticalScrollBar()->isVisible(), low || narrow);

    // A direction with no scroll bar shows all of frm1 that way.
    QWidget* view = m_window->viewport();
    if (!m_window->horizontalScrollBar()->isVisible())
        QVERIFY2(view->width() >= form->width(),
                 qPrintable(QStringLiteral("a view %1 wide with no scroll bar, frm1 %2 wide")
                                .arg(view->width())
                                .arg(form->width())));
    if (!m_window->verticalScrollBar()->isVisible())
        QVERIFY2(view->height() >= form->height(),
                 qPrintable(QStringLiteral("a view %1 high with no scroll bar, frm1 %2 high")
                                .arg(view->height())
                                .arg(form->height())));
    // Each scroll bar shown, clicked past its slider until it goes no
    // further, as a user pages with the mouse, shows frm1's far edge.
    for (QScrollBar* bar : {m_window->horizontalScrollBar(), m_window->verticalScrollBar()}) {
        if (!bar->isVisible())
            continue;
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.subControls = QStyle::SC_All;
        for (int i = 0; i < 100 && bar->value() < bar->maximum(); ++i) {
            option.sliderPosition = bar->sliderPosition();
            option.sliderValue = bar->value();
            const QRect page = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                            QStyle::SC_ScrollBarAddPage, bar);
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, page.center());
        }
        QCOMPARE(bar->value(), bar->maximum());
    }
    const QPoint corner = form->mapTo(view, QPoint(form->width(), form->height()));
    QVERIFY2(QRect(QPoint(), view->size()).contains(corner - QPoint(1, 1)),
             qPrintable(QStringLiteral("frm1's far corner at %1,%2, beyond the view %3x%4")
                            .arg(corner.x())
                            .arg(corner.y())
                            .arg(view->width())
                            .arg(view->height())));
    QCOMPARE(corner, QPoint(view->width(), view->height()));
}

void TestFittedWindow::everyButtonByKeyboard_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("byTab");
    for (bool byTab : {true, false}) {
        const char* how = byTab ? "Tab" : "screen reader";
        QTest::addRow("Бросок, %s", how) << "CmdCalc"
                                         << "txtX" << byTab;
        QTest::addRow("Показать точку, %s", how) << "Command2"
                                                 << "" << byTab;
        QTest::addRow("Попасть по точке, %s", how) << "Command1"
                                                   << "Text8" << byTab;
    }
}

// Tab moves the focus to the button, or a screen reader gives it the focus,
// and it is scrolled into view, within the work area; Space presses it,
// and it does its work.
void TestFittedWindow::everyButtonByKeyboard()
{
    QFETCH(QString, button);
    QFETCH(QString, result);
    QFETCH(bool, byTab);
    start();
    typeExample();
    found<QLineEdit>("txtA")->setFocus();
    // Back to the top-left corner, where the window starts.
    m_window->horizontalScrollBar()->setValue(0);
    m_window->verticalScrollBar()->setValue(0);
    auto* target = found<QPushButton>(button.toUtf8().constData());
    if (byTab) {
        for (int i = 0; i < 40 && QApplication::focusWidget() != target; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } else {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(target);
        QVERIFY(accessible && accessible->actionInterface());
        accessible->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    }
    QCOMPARE(QApplication::focusWidget(), target);

    const QRect shown = seen(target);
    QVERIFY2(m_window->viewport()->rect().contains(shown),
             qPrintable(QStringLiteral("%1 at %2,%3 beyond the view %4x%5")
                            .arg(button)
                            .arg(shown.x())
                            .arg(shown.y())
                            .arg(m_window->viewport()->width())
                            .arg(m_window->viewport()->height())));
    const QRect onScreen = shown.translated(m_window->viewport()->mapToGlobal(QPoint()));
    QVERIFY(workArea(m_window.get()).contains(onScreen));

    const QImage blank = found<Canvas>("pic1")->surface().image();
    QTest::keyClick(target, Qt::Key_Space);
    if (result.isEmpty())
        QVERIFY(found<Canvas>("pic1")->surface().image() != blank);
    else
        QVERIFY(!found<QLineEdit>(result.toUtf8().constData())->text().isEmpty());
}

void TestFittedWindow::everyControlInViewByTab_data()
{
    QTest::addColumn<bool>("forward");
    QTest::newRow("Tab") << true;
    QTest::newRow("Shift+Tab") << false;
}

// Round the Tab order from txtA, forwards and backwards: every control
// that takes the focus, the canvas among them, wholly in the view and
// within the work area while it has it, as it is seen and as assistive
// technology is told.
void TestFittedWindow::everyControlInViewByTab()
{
    QFETCH(bool, forward);
    start();
    QStringList expected;
    for (const ballistics::ControlRow& row : ballistics::windowLayout())
        if (row.tabIndex >= 0)
            expected << QString::fromUtf8(row.name);
    QCOMPARE(QApplication::focusWidget(), found<QLineEdit>("txtA"));
    QStringList reached;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                        forward ? Qt::NoModifier : Qt::ShiftModifier);
        QWidget* control = QApplication::focusWidget();
        QVERIFY(control);
        reached << control->objectName();
        const QRect shown = seen(control);
        QVERIFY2(m_window->viewport()->rect().contains(shown),
                 qPrintable(QStringLiteral("%1 at %2 beyond the view %3x%4")
                                .arg(control->objectName(), describe(shown))
                                .arg(m_window->viewport()->width())
                                .arg(m_window->viewport()->height())));
        const QRect onScreen = shown.translated(m_window->viewport()->mapToGlobal(QPoint()));
        const QRect area = workArea(m_window.get());
        QVERIFY2(area.contains(onScreen),
                 qPrintable(QStringLiteral("%1 at %2 on the screen, beyond the work area %3")
                                .arg(control->objectName(), describe(onScreen), describe(area))));
        // Where a screen reader or a magnifier is told the control lies.
        const QRect told = QAccessible::queryAccessibleInterface(control)->rect();
        QVERIFY2(area.contains(told),
                 qPrintable(QStringLiteral("%1 told at %2, beyond the work area %3")
                                .arg(control->objectName(), describe(told), describe(area))));
    }
    reached.sort();
    expected.sort();
    QCOMPARE(reached, expected);
}

// Ctrl++ goes up the steps that fit and no further, Ctrl+- down to 1,
// Ctrl+0 back to 1 at once; the canvas's menu offers what the keys do.
// At each step the framed window lies in the work area with no scroll bar.
void TestFittedWindow::zoomStepsThatFit()
{
    start();
    const QList<qreal> steps = expectedSteps();
    QCOMPARE(m_window->fittingSteps(), steps);
    QCOMPARE(zoomAction(QStringLiteral("Крупнее"))->isEnabled(), steps.size() > 1);
    QVERIFY(!zoomAction(QStringLiteral("Мельче"))->isEnabled());
    QVERIFY(!zoomAction(QStringLiteral("Обычный размер"))->isEnabled());

    QList<qreal> reached{m_window->zoom()};
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
        if (m_window->zoom() == reached.constLast())
            break;
        reached.append(m_window->zoom());
        QVERIFY(settled());
        const QRect area = workArea(m_window.get());
        const QRect framed = framedOnScreen(m_window.get());
        QVERIFY2(area.contains(framed),
                 qPrintable(QStringLiteral("at %1 the frame %2, beyond the work area %3")
                                .arg(m_window->zoom())
                                .arg(describe(framed), describe(area))));
        QVERIFY(!m_window->horizontalScrollBar()->isVisible());
        QVERIFY(!m_window->verticalScrollBar()->isVisible());
    }
    QCOMPARE(reached, steps);
    QVERIFY(!zoomAction(QStringLiteral("Крупнее"))->isEnabled());
    QCOMPARE(zoomAction(QStringLiteral("Обычный размер"))->isEnabled(), steps.size() > 1);

    QCOMPARE(pressUntilStill(Qt::Key_Minus), 1.0);
    // Ctrl+= is Ctrl++ without the Shift key.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(m_window->zoom(), steps.value(1, 1.0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(m_window->zoom(), 1.0);
}

// At the largest zoom the framed window fills the work area across or
// down, to within a hundredth of the zoom: one more and it would not fit.
void TestFittedWindow::largestZoomFills()
{
    start();
    zoomTo(expectedSteps().constLast());
    const QRect area = workArea(m_window.get());
    const QRect framed = framedOnScreen(m_window.get());
    qInfo("screen %dx%d, work area %s, frame %d %d %d %d: at %g the framed window %s",
          expectedScreen().width(), expectedScreen().height(), qPrintable(describe(area)),
          frame().left(), frame().right(), frame().top(), frame().bottom(), m_window->zoom(),
          qPrintable(describe(framed)));
    QVERIFY(area.contains(framed));
    QVERIFY2(framed.width() * 10 >= area.width() * 9 || framed.height() * 10 >= area.height() * 9,
             qPrintable(QStringLiteral("the frame %1 fills less than 90 % of the work area %2")
                            .arg(describe(framed), describe(area))));
    const QSize larger = ballistics::clientSize(m_window->zoom() + 0.01).grownBy(frame());
    QVERIFY2(larger.width() > area.width() || larger.height() > area.height(),
             qPrintable(
                 QStringLiteral("at %1 the window would still fit").arg(m_window->zoom() + 0.01)));
}

// Moved into the work area's far corner, the window grows at each step
// and is moved back wholly inside.
void TestFittedWindow::zoomedWindowKeptInside()
{
    const QList<qreal> steps = expectedSteps();
    if (steps.size() < 2)
        QSKIP("this screen offers no zoom but 1");
    start();
    const QRect area = workArea(m_window.get());
    const QSize framed = framedOnScreen(m_window.get()).size();
    m_window->move(area.right() + 1 - framed.width(), area.bottom() + 1 - framed.height());
    QVERIFY(settled());
    QCOMPARE(framedOnScreen(m_window.get()).bottomRight(), area.bottomRight());
    for (qreal step : steps.mid(1)) {
        zoomTo(step);
        const QRect grown = framedOnScreen(m_window.get());
        QVERIFY2(area.contains(grown),
                 qPrintable(QStringLiteral("at %1 the frame %2, beyond the work area %3")
                                .arg(step)
                                .arg(describe(grown), describe(area))));
    }
}

void TestFittedWindow::zoomedLayout_data()
{
    QTest::addColumn<qreal>("zoom");
    for (qreal step : expectedSteps())
        QTest::newRow(qPrintable(QString::number(step))) << step;
}

// Every control where the table puts it, times the zoom, its font as many
// times larger; and back at 1, all as before.
void TestFittedWindow::zoomedLayout()
{
    QFETCH(qreal, zoom);
    start();
    zoomTo(zoom);
    QCOMPARE(found<QWidget>("frm1")->size(), ballistics::clientSize(zoom));
    // A step offered fits the screen: all of frm1 in view.
    if (zoom > 1.0)
        QCOMPARE(m_window->viewport()->size(), ballistics::clientSize(zoom));
    for (const ballistics::ControlRow& row : ballistics::windowLayout()) {
        auto* control = found<QWidget>(row.name);
        QCOMPARE(control->geometry(), ballistics::pixelRect(row, zoom));
        // The canvas's texts grow with its picture (zoomedPicture).
        const qreal fontZoom = row.kind == ballistics::ControlKind::Canvas ? 1.0 : zoom;
        QCOMPARE(control->font().pixelSize(),
                 qRound(ballistics::fontFace(row.font).pixelSize * fontZoom));
    }
    m_window->zoomReset();
    for (const ballistics::ControlRow& row : ballistics::windowLayout()) {
        QCOMPARE(found<QWidget>(row.name)->geometry(), ballistics::pixelRect(row));
        QCOMPARE(found<QWidget>(row.name)->font().pixelSize(),
                 ballistics::fontFace(row.font).pixelSize);
    }
}

void TestFittedWindow::zoomedPicture_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<qreal>("zoom");
    for (const char* button : {"CmdCalc", "Command1"})
        for (qreal step : expectedSteps())
            if (step > 1)
                QTest::addRow("%s at %g", button, step) << button << step;
    if (expectedSteps().size() < 2)
        QTest::newRow("no zoom but 1") << "CmdCalc" << 1.0;
}

// The picture drawn anew at the zoom: its pixels z times as many each way,
// its ink where the unzoomed picture's, scaled, lies, and about as much of
// it; shown a screen pixel for each of its own, not blurred; and at 1 again
// the very pixels of before.
void TestFittedWindow::zoomedPicture()
{
    QFETCH(QString, button);
    QFETCH(qreal, zoom);
    if (zoom == 1.0)
        QSKIP("this screen offers no zoom but 1");
    start();
    typeExample();
    QTest::mouseClick(found<QPushButton>(button.toUtf8().constData()), Qt::LeftButton);
    auto* canvas = found<Canvas>("pic1");
    const QImage before = canvas->surface().image();
    const qreal ratio = canvas->devicePixelRatioF();

    zoomTo(zoom);
    const QImage zoomed = canvas->surface().image();
    const QSize area = ballistics::drawingArea();
    QCOMPARE(zoomed.size(),
             QSize(qRound(area.width() * ratio * zoom), qRound(area.height() * ratio * zoom)));

    const QImage scaled = before.scaled(zoomed.size(), Qt::IgnoreAspectRatio,
                                        Qt::FastTransformation);
    // A line's edge may fall a pixel or two apart, a digit's stroke as the
    // larger face draws it: Windows' bitmap MS Sans Serif has a strike of
    // its own for each size, whose digits differ from the smaller's
    // enlarged by up to 1.1 % of their ink. A picture not drawn anew at the
    // zoom's scale, or its texts scaled twice, lies 5 % and more apart.
    const int radius = qCeil(zoom * ratio) + 1;
    const int ink = testing::inkCount(zoomed);
    const int scaledInk = testing::inkCount(scaled);
    QVERIFY(ink > 0);
    const int strayZoomed = inkAwayFrom(zoomed, grownInk(scaled, radius));
    const int strayScaled = inkAwayFrom(scaled, grownInk(zoomed, radius));
    qInfo("ink %d, scaled %d; apart %d and %d", ink, scaledInk, strayZoomed, strayScaled);
    QVERIFY(strayZoomed * 100 <= ink * 3);
    QVERIFY(strayScaled * 100 <= scaledInk * 3);
    QVERIFY(std::abs(ink - scaledInk) * 5 <= scaledInk);

    QImage shown = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(zoomed.devicePixelRatio());
    const int border = qRound(qRound(Canvas::kBorder * zoom) * ratio);
    QCOMPARE(shown.copy(QRect(QPoint(border, border), zoomed.size())),
             zoomed.convertToFormat(QImage::Format_RGB32));

    m_window->zoomReset();
    QCOMPARE(canvas->surface().image(), before);
}

// The zoom chosen is the next start's, and all the program keeps: one
// file, one key.
void TestFittedWindow::zoomKeptForNextStart()
{
    const QList<qreal> steps = expectedSteps();
    if (steps.size() < 2)
        QSKIP("this screen offers no zoom but 1");
    start();
    zoomTo(steps.constLast());
    m_window.reset();
    start();
    QCOMPARE(m_window->zoom(), steps.constLast());

    const QSettings kept(FittedWindow::settingsPath(), QSettings::IniFormat);
    QCOMPARE(kept.allKeys(), QStringList{QStringLiteral("window/zoom")});
    QCOMPARE(configurationFiles(), QStringList{QStringLiteral("ballistics/ballistics.ini")});

    m_window->zoomReset();
    m_window.reset();
    start();
    QCOMPARE(m_window->zoom(), 1.0);
}

// A zoom kept from a larger screen: the largest that fits here, with the
// frame the window manager draws, and the kept one stays for that screen.
void TestFittedWindow::zoomTooLargeForThisScreen()
{
    {
        QSettings kept(FittedWindow::settingsPath(), QSettings::IniFormat);
        kept.setValue(QStringLiteral("window/zoom"), 2.0);
    }
    start();
    QCOMPARE(m_window->zoom(), expectedSteps().constLast());
    QVERIFY(workArea(m_window.get()).contains(framedOnScreen(m_window.get())));
    m_window.reset();
    const QSettings kept(FittedWindow::settingsPath(), QSettings::IniFormat);
    QCOMPARE(kept.value(QStringLiteral("window/zoom")).toDouble(), 2.0);
}

// A panel that starts after the window has opened, as a taskbar started
// late or shown again after hiding, takes room from the work area: the
// window fits itself again, within the smaller work area at the largest
// zoom that fits there (the largest step filled the whole one), its scroll
// bars as that room needs them; and once the panel has gone, back at the
// zoom chosen, which the file still holds.
void TestFittedWindow::panelAfterStart()
{
    if (!underWindowManager())
        QSKIP("no window manager gives a panel's room to the work area");
    start();
    zoomTo(expectedSteps().constLast());
    const qreal chosen = m_window->zoom();
    const QRect whole = workArea(m_window.get());

    // Taller than the desktop's own panel, which the window manager's work
    // area then leaves out in its place.
    const int panelHeight = 120;
    QProcess panel;
    panel.start(QStringLiteral("/usr/bin/python3"),
                {qEnvironmentVariable("BALLISTICS_DOCKPANEL"), QString::number(panelHeight)});
    QVERIFY(panel.waitForStarted());
    const auto panelTaken = [this] {
        return workArea(m_window.get()).height() == expectedScreen().height() - panelHeight;
    };
    QVERIFY2(QTest::qWaitFor(panelTaken, 10000),
             qPrintable(QStringLiteral("the work area stays %1 with the panel")
                            .arg(describe(workArea(m_window.get())))));
    const QRect area = workArea(m_window.get());
    QVERIFY2(settledIn(area),
             qPrintable(QStringLiteral("at %1 the frame %2, beyond the work area %3")
                            .arg(m_window->zoom())
                            .arg(describe(framedOnScreen(m_window.get())), describe(area))));
    QCOMPARE(m_window->screen()->availableGeometry(), area);
    qInfo("a panel of %d pixels after the start: at %g the framed window %s in the work area %s",
          panelHeight, m_window->zoom(), qPrintable(describe(framedOnScreen(m_window.get()))),
          qPrintable(describe(area)));
    if (m_window->zoom() > 1.0) {
        QVERIFY(m_window->zoom() < chosen);
        const QSize larger = ballistics::clientSize(m_window->zoom() + 0.01).grownBy(frame());
        QVERIFY2(
            larger.width() > area.width() || larger.height() > area.height(),
            qPrintable(
                QStringLiteral("at %1 the window would still fit").arg(m_window->zoom() + 0.01)));
    }
    const QSize room = area.size().shrunkBy(frame());
    const QSize content = ballistics::clientSize(m_window->zoom());
    QCOMPARE(m_window->horizontalScrollBar()->isVisible(), content.width() > room.width());
    QCOMPARE(m_window->verticalScrollBar()->isVisible(),
             content.height() > room.height() || content.width() > room.width());

    panel.terminate();
    QVERIFY(panel.waitForFinished());
    QVERIFY(QTest::qWaitFor([&] { return workArea(m_window.get()) == whole; }, 10000));
    QVERIFY(QTest::qWaitFor([&] { return m_window->zoom() == chosen; }, 10000));
    QVERIFY2(settledIn(whole),
             qPrintable(QStringLiteral("at %1 the frame %2, beyond the work area %3")
                            .arg(m_window->zoom())
                            .arg(describe(framedOnScreen(m_window.get())), describe(whole))));
    if (chosen > 1.0) {
        const QSettings kept(FittedWindow::settingsPath(), QSettings::IniFormat);
        QCOMPARE(kept.value(QStringLiteral("window/zoom")).toDouble(), chosen);
    }
}

void TestFittedWindow::zoomFromAnySettings_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("largest");
    const auto zoom = [](const char* value) {
        return QByteArray("[window]\nzoom=") + value + '\n';
    };
    QTest::newRow("huge") << zoom("1e300") << true;
    QTest::newRow("infinite") << zoom("inf") << true;
    QTest::newRow("2.5") << zoom("2.5") << true;
    QTest::newRow("not a number") << zoom("large") << false;
    QTest::newRow("NaN") << zoom("nan") << false;
    QTest::newRow("negative") << zoom("-1.5") << false;
    QTest::newRow("zero") << zoom("0") << false;
    QTest::newRow("below 1") << zoom("0.5") << false;
    QTest::newRow("empty") << zoom("") << false;
    QTest::newRow("two numbers") << zoom("1.5 1.5") << false;
    QTest::newRow("a list") << zoom("1.5, 2") << false;
    QTest::newRow("no zoom") << QByteArray("[window]\nsize=2\n") << false;
    QTest::newRow("not a settings file")
        << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << false;
}

// Whatever the file holds, the window starts at the largest zoom that fits
// where it holds a zoom too large for this screen, at 1 where it holds no
// zoom of at least 1, and fits the work area; the file stays as it was,
// and the program writes no other.
void TestFittedWindow::zoomFromAnySettings()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, largest);
    QVERIFY(QDir().mkpath(QFileInfo(FittedWindow::settingsPath()).path()));
    {
        QFile settings(FittedWindow::settingsPath());
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(file);
    }
    start();
    QCOMPARE(m_window->zoom(), largest ? expectedSteps().constLast() : 1.0);
    QVERIFY(workArea(m_window.get()).contains(framedOnScreen(m_window.get())));
    m_window.reset();
    QFile settings(FittedWindow::settingsPath());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll(), file);
    QCOMPARE(configurationFiles(), QStringList{QStringLiteral("ballistics/ballistics.ini")});
}

QTEST_MAIN(TestFittedWindow)
#include "test_fittedwindow.moc"
