// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Run in a Russian locale: Qt's own texts, such as the fields' context
// menu, are in the user's language, as the program installs them at
// start; the program's own texts are as written.
#include "app/qtsetup.h"
#include "tests/support/windowdriver.h"
#include "ui/canvas.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using testing::WindowDriver;

namespace {

// The entries of the context menu that the right mouse button opens on
// the widget, without their keys and mnemonic marks.
QStringList menuEntries(QWidget* widget)
{
    QStringList entries;
    bool shown = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        look.stop();
        shown = true;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                entries << action->text().section('\t', 0, 0).remove('&');
        menu->close();
    });
    look.start(20);
    // Through the window, as the window system delivers the click.
    QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, {},
                      widget->mapTo(widget->window(), widget->rect().center()));
    if (!QTest::qWaitFor([&] { return shown; }))
        return {QStringLiteral("no context menu")};
    return entries;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fieldMenus_data();
    void fieldMenus();
    void ownTexts();
};

void TestTranslations::initTestCase()
{
    QCOMPARE(QLocale().language(), QLocale::Russian);
    ballistics::setUpQt(*qApp);
}

void TestTranslations::fieldMenus_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("an input field") << "txtV0";
    QTest::newRow("an output field") << "txtX";
}

// Undo, Redo, Cut, Copy, Paste, Delete and Select All, every one in
// Russian words.
void TestTranslations::fieldMenus()
{
    QFETCH(QString, field);
    WindowDriver driver;
    driver.typeExample();
    driver.click("CmdCalc");
    const QStringList entries = menuEntries(driver.field(field.toUtf8().constData()));
    QCOMPARE(entries.size(), 7);
    static const QRegularExpression russian(QStringLiteral("^[а-яёА-ЯЁ]+( [а-яёА-ЯЁ]+)*$"));
    for (const QString& entry : entries)
        QVERIFY2(russian.match(entry).hasMatch(), qPrintable(entries.join(QStringLiteral(", "))));
}

// The window's texts and the canvas's menu stay as the program writes
// them.
void TestTranslations::ownTexts()
{
    WindowDriver driver;
    QCOMPARE(driver.window.findChild<QPushButton*>(QStringLiteral("CmdCalc"))->text(),
             QStringLiteral("Бросок"));
    QCOMPARE(driver.window.windowTitle(), ballistics::MainWindow::title());
    auto* canvas = driver.window.findChild<ballistics::Canvas*>(QStringLiteral("pic1"));
    QCOMPARE(menuEntries(canvas),
             QStringList({QStringLiteral("Копировать рисунок"),
                          QStringLiteral("Сохранить рисунок…"), QStringLiteral("Печать…")}));
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
