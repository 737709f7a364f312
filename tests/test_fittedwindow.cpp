// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on the screen it starts on, whose size BALLISTICS_SCREEN
// names (an offscreen screen of that size, or Xvfb's): the whole window
// within the screen's available area, every button brought into view by
// the keyboard and pressed; the zoom steps that fit that screen
// (BALLISTICS_EXPECTED_STEPS), each laying out the same window larger, the
// picture drawn anew at its scale, and the choice kept for the next start.
#include "platform/windowwait.h"
#include "tests/support/examples.h"
#include "tests/support/imagetools.h"
#include "ui/canvas.h"
#include "ui/fittedwindow.h"
#include "ui/layout.h"
#include "ui/mainwindow.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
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
    void zoomStepsThatFit();
    void zoomedLayout_data();
    void zoomedLayout();
    void zoomedPicture_data();
    void zoomedPicture();
    void zoomKeptForNextStart();
    void zoomTooLargeForThisScreen();

private:
    void start();
    template <class Control> Control* found(const char* name);
    void type(const char* name, const char* text);
    void typeExample();
    // The zoom the window reaches with the key pressed again and again.
    qreal pressUntilStill(int key);
    QAction* zoomAction(const QString& text);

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

void TestFittedWindow::screenIsAsNamed()
{
    start();
    QCOMPARE(m_window->screen()->size(), expectedScreen());
}

// Within the available area, frame and title bar included; frm1 laid out
// as ever inside, and scroll bars where it is larger than the screen.
void TestFittedWindow::wholeWindowReachable()
{
    start();
    const QRect available = m_window->screen()->availableGeometry();
    QVERIFY2(available.contains(m_window->frameGeometry()),
             qPrintable(QStringLiteral("frame %1x%2+%3+%4")
                            .arg(m_window->frameGeometry().width())
                            .arg(m_window->frameGeometry().height())
                            .arg(m_window->frameGeometry().x())
                            .arg(m_window->frameGeometry().y())));
    QCOMPARE(m_window->zoom(), 1.0);
    auto* form = found<ballistics::MainWindow>("frm1");
    QCOMPARE(form->size(), QSize(875, 591));
    for (const ballistics::ControlRow& row : ballistics::windowLayout())
        QCOMPARE(found<QWidget>(row.name)->geometry(), ballistics::pixelRect(row));

    const bool narrow = available.width() < 875;
    const bool low = available.height() < 591 + 32;
    QCOMPARE(m_window->horizontalScrollBar()->isVisible(), narrow);
    QCOMPARE(m_window->verticalScrollBar()->isVisible(), low || narrow);
    // Scrolled to its ends, the scroll bars show frm1's far corner.
    m_window->horizontalScrollBar()->setValue(m_window->horizontalScrollBar()->maximum());
    m_window->verticalScrollBar()->setValue(m_window->verticalScrollBar()->maximum());
    const QPoint corner = form->mapTo(m_window->viewport(), QPoint(form->width(), form->height()));
    QCOMPARE(corner, QPoint(m_window->viewport()->width(), m_window->viewport()->height()));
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
// and it is scrolled into view, within the screen; Space presses it, and
// it does its work.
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

    const QRect shown(target->mapTo(m_window->viewport(), QPoint()), target->size());
    QVERIFY2(m_window->viewport()->rect().contains(shown),
             qPrintable(QStringLiteral("%1 at %2,%3 beyond the view %4x%5")
                            .arg(button)
                            .arg(shown.x())
                            .arg(shown.y())
                            .arg(m_window->viewport()->width())
                            .arg(m_window->viewport()->height())));
    const QRect onScreen(target->mapToGlobal(QPoint()), target->size());
    QVERIFY(m_window->screen()->geometry().contains(onScreen));

    const QImage blank = found<Canvas>("pic1")->surface().image();
    QTest::keyClick(target, Qt::Key_Space);
    if (result.isEmpty())
        QVERIFY(found<Canvas>("pic1")->surface().image() != blank);
    else
        QVERIFY(!found<QLineEdit>(result.toUtf8().constData())->text().isEmpty());
}

// Ctrl++ goes up the steps that fit and no further, Ctrl+- down to 1,
// Ctrl+0 back to 1 at once; the canvas's menu offers what the keys do.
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
        const QRect available = m_window->screen()->availableGeometry();
        QVERIFY(available.contains(m_window->frameGeometry()));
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
    while (m_window->zoom() < zoom)
        m_window->zoomIn();
    QCOMPARE(m_window->zoom(), zoom);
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

    while (m_window->zoom() < zoom)
        m_window->zoomIn();
    QCOMPARE(m_window->zoom(), zoom);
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
    while (m_window->zoom() < steps.constLast())
        m_window->zoomIn();
    m_window.reset();
    start();
    QCOMPARE(m_window->zoom(), steps.constLast());

    const QSettings kept(FittedWindow::settingsPath(), QSettings::IniFormat);
    QCOMPARE(kept.allKeys(), QStringList{QStringLiteral("window/zoom")});
    // A configuration folder of the test's own, where it has one (Windows
    // keeps the user's in the Wine prefix's profile, with others' files).
    const QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!home.isEmpty() && FittedWindow::settingsPath().startsWith(home + QLatin1Char('/'))) {
        QStringList files;
        QDirIterator all(home, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (all.hasNext())
            files << QDir(home).relativeFilePath(all.next());
        QCOMPARE(files, QStringList{QStringLiteral("ballistics/ballistics.ini")});
    }

    m_window->zoomReset();
    m_window.reset();
    start();
    QCOMPARE(m_window->zoom(), 1.0);
}

// A zoom kept from a larger screen: the largest that fits here, and the
// kept one stays for that screen.
void TestFittedWindow::zoomTooLargeForThisScreen()
{
    {
        QSettings kept(FittedWindow::settingsPath(), QSettings::IniFormat);
        kept.setValue(QStringLiteral("window/zoom"), 2.0);
    }
    start();
    QCOMPARE(m_window->zoom(), expectedSteps().constLast());
    QVERIFY(m_window->screen()->availableGeometry().contains(m_window->frameGeometry()));
    m_window.reset();
    const QSettings kept(FittedWindow::settingsPath(), QSettings::IniFormat);
    QCOMPARE(kept.value(QStringLiteral("window/zoom")).toDouble(), 2.0);
}

QTEST_MAIN(TestFittedWindow)
#include "test_fittedwindow.moc"
