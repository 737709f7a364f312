// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program takes from Qt, on a cross-built Qt: the Fusion style,
// widgets that take clicks, accessible names, Cyrillic text and PNG.
#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

// Exercises the widget, style, accessibility, font and image parts of Qt, each in a slot that
// QtTest runs as a separate test. The slots build their own objects, but the style set by the
// first one belongs to the application and stays in force for those after it. A failed check
// returns from its slot at once, so later lines may rely on earlier ones.
class TestCrossQt : public QObject {
    Q_OBJECT

private slots:
    void fusionStyle()
    {
        QVERIFY(QStyleFactory::keys().contains(QStringLiteral("Fusion")));
        QStyle* style = QApplication::setStyle(QStringLiteral("Fusion"));
        QVERIFY(style);
        // The factory's key is capitalised, the style's own name is lower case, and this
        // comparison heeds case.
        QCOMPARE(style->name(), QStringLiteral("fusion"));
    }

    void buttonTakesClicks()
    {
        QPushButton button(QStringLiteral("Бросок"));
        // A spy records only what is emitted after it is attached, so it comes before the click.
        QSignalSpy clicked(&button, &QPushButton::clicked);
        button.show();
        // Runs the event loop until the window system has exposed the window, or fails on timeout.
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
    }

    void accessibleName()
    {
        QPushButton button(QStringLiteral("Бросок"));
        // Qt keeps ownership of the interface, so it is not deleted here.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&button);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Button);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Бросок"));
    }

    void cyrillicTextHasWidth()
    {
        QLabel label(QStringLiteral("Попадание по точке"));
        const QFontMetrics metrics(label.font());
        // Strictly wider than its own first two letters: a font giving no advances would yield 0 >
        // 0 and fail.
        QVERIFY(metrics.horizontalAdvance(label.text())
                > metrics.horizontalAdvance(QStringLiteral("По")));
    }

    void pngRoundTrip()
    {
        QImage image(5, 3, QImage::Format_RGB32);
        image.fill(Qt::white);
        // One red pixel on white would show up swapped colour channels.
        image.setPixel(2, 1, qRgb(200, 0, 0));
        QBuffer file;
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(image.save(&file, "PNG"));
        QImage back;
        QVERIFY(back.loadFromData(file.data(), "PNG"));
        // The PNG reader chooses its own pixel format, so both sides are brought to RGB32 first.
        QCOMPARE(back.convertToFormat(QImage::Format_RGB32), image);
    }
};

QTEST_MAIN(TestCrossQt)
#include "tst_crossqt.moc"
