// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture out of the window, as a teacher takes it for a worksheet:
// copied to the clipboard, saved through the file dialog and printed, from
// the canvas's context menu and from the standard keys. On the xcb
// platform the clipboard is read by another X client as well, and the
// canvas's pixels are those of the X server.
#include "app/qtsetup.h"
#include "model/flight.h"
#include "platform/windowwait.h"
#include "plot/printedpage.h"
#include "tests/support/imagetools.h"
#include "tests/support/probes.h"
#include "tests/support/windowdriver.h"
#include "ui/canvas.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using testing::Probe;
using testing::WindowDriver;

namespace {

// Qt keeps the user's settings under XDG_CONFIG_HOME: here a folder of
// this run's own, made empty before the application starts, so that
// nothing an earlier run left anywhere counts.
class FreshSettings {
public:
    FreshSettings()
    {
        if (m_folder.isValid())
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.path()));
    }

private:
    QTemporaryDir m_folder;
};
const FreshSettings freshSettings;

// Calls act with the first window of type T that opens as a modal dialog
// or a popup, from inside the event loop that runs it, once it is shown.
template <class T> class WhenShown {
public:
    explicit WhenShown(std::function<void(T*)> act)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, act] {
            QWidget* top = QApplication::activePopupWidget();
            if (!top)
                top = QApplication::activeModalWidget();
            auto* window = qobject_cast<T*>(top);
            if (!window || !window->isVisible())
                return;
            m_timer.stop();
            m_shown = true;
            act(window);
        });
        m_timer.start(20);
    }
    bool shown() const { return m_shown; }

private:
    QTimer m_timer;
    bool m_shown = false;
};

// The window after the standard example's Throw, with the focus on the
// canvas.
class Lesson {
public:
    Lesson()
    {
        driver.window.activateWindow();
        QVERIFY(testing::waitForActive(&driver.window));
        driver.typeExample();
        driver.click("CmdCalc");
        canvas = driver.window.findChild<ballistics::Canvas*>(QStringLiteral("pic1"));
        canvas->setFocus(Qt::TabFocusReason);
        QVERIFY(canvas->hasFocus());
        QVERIFY(testing::inkCount(driver.canvas()) > 0);
    }

    /// The drawing area as the window shows it, in device pixels: as the
    /// X server has it on xcb, as the canvas paints it elsewhere (the
    /// offscreen screen is smaller than the window at some scales).
    QImage shown()
    {
        const QRect area(
            canvas->mapTo(&driver.window,
                          QPoint(ballistics::Canvas::kBorder, ballistics::Canvas::kBorder)),
            ballistics::Canvas::drawingArea(canvas->size()));
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return driver.window.grab(area).toImage();
        QCoreApplication::processEvents();
        return driver.window.screen()
            ->grabWindow(driver.window.winId(), area.x(), area.y(), area.width(), area.height())
            .toImage();
    }

    /// Picks the entry of the canvas's context menu, opened by the right
    /// mouse button, as a user picks it: moves to it with the arrow keys
    /// and presses Return.
    void pickFromMenu(const QString& text)
    {
        WhenShown<QMenu> pick([&](QMenu* menu) {
            const QList<QAction*> entries = menu->actions();
            for (QAction* entry : entries) {
                QTest::keyClick(menu, Qt::Key_Down);
                if (entry->text() == text)
                    break;
            }
            QCOMPARE(menu->activeAction()->text(), text);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        // Through the window, as the window system delivers the click.
        QTest::mouseClick(driver.window.windowHandle(), Qt::RightButton, {},
                          canvas->mapTo(&driver.window, canvas->rect().center()));
        QVERIFY(QTest::qWaitFor([&] { return pick.shown(); }));
    }

    WindowDriver driver;
    ballistics::Canvas* canvas = nullptr;
};

// Types the text key by key, Cyrillic letters too.
void type(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The image as a sheet of device pixels: format and pixel ratio aside.
QImage pixels(const QImage& image)
{
    QImage plain = image.convertToFormat(QImage::Format_RGB32);
    plain.setDevicePixelRatio(1);
    return plain;
}

// Every file under the folder, for seeing that nothing else was written.
QStringList filesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// Runs a poppler tool to its end; its standard output, or a failure.
QString poppler(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        qWarning("%s is missing: it comes with poppler-utils (scripts/deps.sh test)",
                 qPrintable(tool));
        return {};
    }
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The bounding box of the pixels darker than light grey.
QRect darkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 192)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Black where the page is darker than mid grey, white elsewhere: the
// rendering's smoothed edges made ink or paper.
QImage inked(const QImage& image)
{
    QImage result = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y)
        for (int x = 0; x < result.width(); ++x)
            result.setPixel(x, y, qGray(result.pixel(x, y)) < 128 ? 0xff000000 : 0xffffffff);
    return result;
}

} // namespace

class TestPictureOut : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void contextMenu();
    void copy_data();
    void copy();
    void save_data();
    void save();
    void saveFails();
    void printDialog();
    void printToPdf_data();
    void printToPdf();
    void printFails();
    void printFailsSaysSo();

private:
    QTemporaryDir m_scratch;
    QString m_home;
};

void TestPictureOut::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    ballistics::setUpQt(*qApp);
    // Where Qt keeps the user's settings here, which must stay empty.
    QVERIFY(!qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"));
    QCOMPARE(filesUnder(qEnvironmentVariable("XDG_CONFIG_HOME")), QStringList());
    // The file dialog opens on no desktop's own dialog here: Qt's own,
    // which the test can type into.
    QVERIFY(!QFileDialog().testOption(QFileDialog::DontUseNativeDialog));
}

// A home of its own for each test, with nothing in it.
void TestPictureOut::init()
{
    m_home = m_scratch.filePath(QString::fromLatin1(QTest::currentTestFunction()) + '-'
                                + QString::fromUtf8(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(m_home));
    qputenv("HOME", QFile::encodeName(m_home));
}

// Three entries, in the words and with the keys a user expects.
void TestPictureOut::contextMenu()
{
    Lesson lesson;
    QCOMPARE(lesson.canvas->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList entries;
    QList<QKeySequence> keys;
    for (const QAction* action : lesson.canvas->actions()) {
        entries << action->text();
        keys << action->shortcut();
        QCOMPARE(action->shortcutContext(), Qt::WidgetShortcut);
    }
    QCOMPARE(entries,
             QStringList({QStringLiteral("Копировать рисунок"),
                          QStringLiteral("Сохранить рисунок…"), QStringLiteral("Печать…")}));
    QCOMPARE(
        keys,
        QList<QKeySequence>({QKeySequence(QKeySequence::Copy), QKeySequence(QKeySequence::Save),
                             QKeySequence(QKeySequence::Print)}));
}

void TestPictureOut::copy_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("Ctrl+C") << false;
    QTest::newRow("context menu") << true;
}

// The clipboard holds the canvas's pixels, as many as the screen shows,
// and the keys copy only while the canvas has the focus: in a field they
// copy its text.
void TestPictureOut::copy()
{
    QFETCH(bool, byMenu);
    Lesson lesson;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    if (byMenu)
        lesson.pickFromMenu(QStringLiteral("Копировать рисунок"));
    else
        QTest::keySequence(lesson.canvas, QKeySequence::Copy);

    QVERIFY(QTest::qWaitFor([&] { return !clipboard->image().isNull(); }));
    const QImage picture = pixels(lesson.driver.canvas());
    const qreal ratio = lesson.canvas->devicePixelRatioF();
    const QSize area = ballistics::Canvas::drawingArea(lesson.canvas->size());
    QCOMPARE(picture.size(), QSize(qRound(area.width() * ratio), qRound(area.height() * ratio)));
    QCOMPARE(pixels(clipboard->image()), picture);
    QCOMPARE(pixels(lesson.shown()), picture);

    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // Another program reads the clipboard: it gets the same pixels.
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"),
                    {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                     QStringLiteral("-t"), QStringLiteral("image/png"), QStringLiteral("-o")});
        QVERIFY2(xclip.waitForStarted(), "xclip is missing");
        // The program answers xclip's request from its event loop.
        QVERIFY(QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, 20000));
        QCOMPARE(xclip.exitCode(), 0);
        QCOMPARE(pixels(QImage::fromData(xclip.readAllStandardOutput(), "PNG")), picture);
    }

    // In a field the same key copies the field's text.
    QLineEdit* field = lesson.driver.field("txtX");
    field->setFocus();
    field->selectAll();
    QTest::keySequence(field, QKeySequence::Copy);
    QVERIFY(QTest::qWaitFor([&] { return !clipboard->text().isEmpty(); }));
    QCOMPARE(clipboard->text(), QStringLiteral("40"));
}

void TestPictureOut::save_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");

    QTest::newRow("the pictures folder")
        << QStringList{QStringLiteral("Pictures/")} << QStringLiteral("Pictures/рисунок.png")
        << QString() << QStringLiteral("Pictures/рисунок.png");
    QTest::newRow("home, without a pictures folder")
        << QStringList() << QStringLiteral("рисунок.png") << QString()
        << QStringLiteral("рисунок.png");
    QTest::newRow("a name not taken") << QStringList{QStringLiteral("Pictures/рисунок.png")}
                                      << QStringLiteral("Pictures/рисунок-2.png") << QString()
                                      << QStringLiteral("Pictures/рисунок-2.png");
    QTest::newRow("a name typed without .png")
        << QStringList{QStringLiteral("Pictures/")} << QStringLiteral("Pictures/рисунок.png")
        << QStringLiteral("бросок 45") << QStringLiteral("Pictures/бросок 45.png");
}

// Ctrl+S opens the file dialog on a free name in the pictures folder, or
// in the home folder; Return there writes the picture as drawn, and no
// other file: not even the dialog's history in Qt's settings.
void TestPictureOut::save()
{
    QFETCH(QStringList, before);
    QFETCH(QString, offered);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    const QDir home(m_home);
    for (const QString& path : before) {
        QVERIFY(home.mkpath(QFileInfo(home.filePath(path)).path()));
        if (!path.endsWith('/')) {
            QFile file(home.filePath(path));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
    const QStringList existing = filesUnder(m_home);
    Lesson lesson;

    QString offeredPath;
    WhenShown<QFileDialog> answer([&](QFileDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        offeredPath = dialog->directory().filePath(name->text());
        if (!typed.isEmpty()) {
            name->selectAll();
            type(name, typed);
        }
        QTest::keyClick(name, Qt::Key_Return);
    });
    QTest::keySequence(lesson.canvas, QKeySequence::Save);
    QVERIFY(answer.shown());
    QCOMPARE(offeredPath, home.filePath(offered));

    QImage file(home.filePath(saved), "PNG");
    QVERIFY(!file.isNull());
    QCOMPARE(pixels(file), pixels(lesson.driver.canvas()));
    // The file says the picture's size on screen: 96 dots per inch for
    // each logical pixel.
    QCOMPARE(file.dotsPerMeterX(), qRound(96 * lesson.canvas->devicePixelRatioF() / 0.0254));
    QStringList expected = existing;
    expected << home.filePath(saved);
    expected.sort();
    QCOMPARE(filesUnder(m_home), expected);
    QCOMPARE(filesUnder(qEnvironmentVariable("XDG_CONFIG_HOME")), QStringList());
}

// A file that cannot be written: a Russian message that names it, and
// nothing else happens: no file, the picture and the fields as they were.
void TestPictureOut::saveFails()
{
    Lesson lesson;
    const QString path = m_home + QStringLiteral("/удалённая папка/рисунок.png");
    const QImage picture = lesson.driver.canvas().copy();
    QStringList fields;
    for (QLineEdit* field : lesson.driver.window.findChildren<QLineEdit*>())
        fields << field->text();

    QString message;
    QString reason;
    WhenShown<QMessageBox> close([&](QMessageBox* box) {
        message = box->text();
        reason = box->informativeText();
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    WhenShown<QFileDialog> answer([&](QFileDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        // Pasted: typed, it would open the completer's list of folders,
        // which takes the Return while it is open.
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    });
    lesson.pickFromMenu(QStringLiteral("Сохранить рисунок…"));
    QVERIFY(QTest::qWaitFor([&] { return close.shown(); }));
    QVERIFY(QApplication::activeModalWidget() == nullptr);

    QCOMPARE(message,
             QStringLiteral("Не удалось сохранить рисунок в файл «%1».")
                 .arg(QDir::toNativeSeparators(path)));
    QVERIFY(!reason.isEmpty());
    QCOMPARE(filesUnder(m_home), QStringList());
    QCOMPARE(lesson.driver.canvas(), picture);
    QStringList after;
    for (QLineEdit* field : lesson.driver.window.findChildren<QLineEdit*>())
        after << field->text();
    QCOMPARE(after, fields);
}

// Ctrl+P opens the print dialog; cancelled, it prints nothing.
void TestPictureOut::printDialog()
{
    Lesson lesson;
    bool highResolution = false;
    WhenShown<QPrintDialog> cancel([&](QPrintDialog* dialog) {
        highResolution = dialog->printer()->resolution() >= 300;
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::keySequence(lesson.canvas, QKeySequence::Print);
    QVERIFY(cancel.shown());
    QVERIFY(highResolution);
    QCOMPARE(filesUnder(m_home), QStringList());
}

void TestPictureOut::printToPdf_data()
{
    QTest::addColumn<QPageSize>("page");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<int>("resolution");

    // The picture is a little taller than wide: on a portrait page it
    // spans the printable width, on a landscape one the height.
    QTest::newRow("A4, portrait") << QPageSize(QPageSize::A4) << QPageLayout::Portrait
                                  << int(QPrinter::HighResolution);
    QTest::newRow("A4, landscape, at screen resolution")
        << QPageSize(QPageSize::A4) << QPageLayout::Landscape << int(QPrinter::ScreenResolution);
    QTest::newRow("Letter, landscape")
        << QPageSize(QPageSize::Letter) << QPageLayout::Landscape << int(QPrinter::HighResolution);
}

// Printed to a PDF file: one page, on which the picture fills the
// printable area's width or height, is drawn at 300 dots per inch at
// least, and shows the path, the axes and the targets where the canvas
// shows them, and nothing where the canvas shows nothing.
void TestPictureOut::printToPdf()
{
    QFETCH(QPageSize, page);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(int, resolution);
    Lesson lesson;
    const QString pdf = QDir(m_home).filePath(QStringLiteral("рисунок.pdf"));
    QPageLayout layout(page, orientation, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    int printerDpi = 0;
    {
        QPrinter printer{QPrinter::PrinterMode(resolution)};
        printerDpi = printer.resolution();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QVERIFY(printer.setPageLayout(layout));
        QVERIFY(ballistics::printOnPage(printer, lesson.canvas->surface()));
    }

    const QString info = poppler(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(info.contains(
        QRegularExpression(QStringLiteral("^Pages: +1$"), QRegularExpression::MultilineOption)));
    // One image, of at least 300 pixels to the inch on the page, kept
    // whole ("image", where a photograph's compression says "jpeg").
    const QStringList images = poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                   .split('\n', Qt::SkipEmptyParts);
    QCOMPARE(images.size(), 3); // two lines of heading, one image
    const QStringList columns = images.last().split(' ', Qt::SkipEmptyParts);
    QVERIFY2(columns.size() > 13 && columns[8] == QLatin1String("image")
                 && columns[12].toInt() >= 300 && columns[13].toInt() >= 300,
             qPrintable(images.last()));

    // The page as a reader sees it, at 300 dots per inch.
    constexpr int kDpi = 300;
    const QString rendered = QDir(m_home).filePath(QStringLiteral("page"));
    poppler(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), pdf, rendered});
    const QImage sheet(rendered + QStringLiteral(".png"));
    QVERIFY(!sheet.isNull());
    const QRect printable = layout.paintRectPixels(kDpi);
    // The printer places the picture to its own pixel.
    const int slack = kDpi / printerDpi + 2;
    QVERIFY(std::abs(sheet.width() - layout.fullRectPixels(kDpi).width()) <= 1);

    // The throw's height axis runs from the top of the picture to its
    // bottom, its ground line from the left edge to the right: the ink's
    // box is the picture.
    const QRect box = darkBox(sheet);
    QVERIFY2(printable.adjusted(-slack, -slack, slack, slack).contains(box),
             qPrintable(QStringLiteral("picture %1,%2 %3x%4 beyond the printable area")
                            .arg(box.x())
                            .arg(box.y())
                            .arg(box.width())
                            .arg(box.height())));
    QVERIFY(std::abs(box.width() - printable.width()) <= slack
            || std::abs(box.height() - printable.height()) <= slack);
    QVERIFY(std::abs(box.center().x() - printable.center().x()) <= slack);
    const QSize area = ballistics::Canvas::drawingArea(lesson.canvas->size());
    QVERIFY(std::abs(box.width() * area.height() - box.height() * area.width())
            <= 2 * area.width());

    // The printed picture and the canvas, looked at in the same places.
    QImage printed = inked(sheet.copy(box));
    printed.setDevicePixelRatio(qreal(printed.width()) / area.width());
    const QFont font = lesson.canvas->font();
    const testing::Picture paper(printed, font);
    const testing::Picture screen(lesson.driver.canvas(), font);
    std::vector<Probe> probes;
    for (int k = 1; k <= 30; ++k) {
        const ballistics::Position p = ballistics::PositionAt(20, ballistics::DegToRad(45),
                                                              k * 0.1);
        if (p.x < 39.7 && p.y < 9.7)
            probes.push_back({"path", p.x, p.y, true});
    }
    for (double x : {2.5, 12.5, 22.5, 32.5, 39.5})
        probes.push_back({"ground line", x, 0, true});
    for (double y : {-4.5, 2.5, 9.5})
        probes.push_back({"height axis", 0, y, true});
    for (double x : {35.5, 37.5, 39.5})
        probes.push_back({"horizontal target", x, 0.2, true});
    for (double y : {5.5, 7.5, 9.5})
        probes.push_back({"vertical target", 20, y, true});
    for (auto [x, y] : {std::pair{10.0, 2.0}, {30.0, 3.0}, {20.0, -3.0}, {33.5, 0.2}, {20, 4}})
        probes.push_back({"blank", x, y, false});
    QVERIFY2(screen.failing(probes).isEmpty(), qPrintable(screen.failing(probes).join(", ")));
    QVERIFY2(paper.failing(probes).isEmpty(), qPrintable(paper.failing(probes).join(", ")));

    // And everywhere on a grid: where the canvas is inked, the paper is
    // within a pixel and a half of the canvas; where the canvas is blank
    // for three pixels around, so is the paper within one.
    const double across = area.width() / 40.0;
    QStringList differences;
    for (double y = -4.9; y < 10; y += 0.2)
        for (double x = 0.1; x < 40; x += 0.2) {
            const auto reach = [&](const testing::Picture& picture, double pixels) {
                return picture.inkNear(picture.at(x, y),
                                       int(std::ceil(pixels * picture.across(1) / across)));
            };
            if (screen.inkNear(screen.at(x, y), 0) && !reach(paper, 1.5))
                differences << QStringLiteral("no ink at (%1, %2)").arg(x).arg(y);
            if (!reach(screen, 3) && reach(paper, 1))
                differences << QStringLiteral("ink at (%1, %2)").arg(x).arg(y);
        }
    QVERIFY2(differences.isEmpty(),
             qPrintable(QString::number(differences.size()) + QStringLiteral(" places: ")
                        + differences.mid(0, 10).join(QStringLiteral(", "))));
}

// A printer that cannot start, here a PDF file that cannot be written: the
// print says so, and nothing is written.
void TestPictureOut::printFails()
{
    Lesson lesson;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_home + QStringLiteral("/удалённая папка/рисунок.pdf"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^QPainter::begin")));
    QVERIFY(!ballistics::printOnPage(printer, lesson.canvas->surface()));
    QCOMPARE(filesUnder(m_home), QStringList());
}

// The same from Ctrl+P, as a teacher meets it: the print dialog given a
// file in a folder that goes as the dialog closes (a memory stick pulled
// out), so that the printer cannot start; a warning in Russian, no file,
// and the picture as it was.
void TestPictureOut::printFailsSaysSo()
{
    Lesson lesson;
    const QString folder = m_home + QStringLiteral("/флешка");
    const QString path = folder + QStringLiteral("/рисунок.pdf");
    const QImage picture = lesson.driver.canvas().copy();
    QString title;
    QString message;
    WhenShown<QMessageBox> close([&](QMessageBox* box) {
        title = box->windowTitle();
        message = box->text();
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    bool toFile = false;
    WhenShown<QPrintDialog> answer([&](QPrintDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        toFile = name && name->isEnabled() && buttons;
        if (!toFile) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        QVERIFY(QDir().mkpath(folder));
        name->setText(path);
        QObject::connect(dialog, &QDialog::accepted,
                         [folder] { QDir(folder).removeRecursively(); });
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^QPainter::begin")));
    QTest::keySequence(lesson.canvas, QKeySequence::Print);
    QVERIFY(answer.shown());
    QVERIFY2(toFile, "the print dialog offers no file to print to");
    QVERIFY(QTest::qWaitFor([&] { return close.shown(); }));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(title, QStringLiteral("Печать"));
    QCOMPARE(message, QStringLiteral("Не удалось напечатать рисунок."));
    QCOMPARE(filesUnder(m_home), QStringList());
    QCOMPARE(lesson.driver.canvas(), picture);
}

QTEST_MAIN(TestPictureOut)
#include "test_pictureout.moc"
