// Drives the window as a user does: types into fields by their names and
// clicks buttons with the mouse.
#pragma once

#include "canvas.h"
#include "mainwindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace testing {

class WindowDriver {
public:
    WindowDriver()
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    QLineEdit* field(const char* name)
    {
        auto* edit = window.findChild<QLineEdit*>(QString::fromUtf8(name));
        Q_ASSERT(edit);
        return edit;
    }

    /// Replaces the field's text by typing it.
    void type(const char* name, const QString& text)
    {
        QLineEdit* edit = field(name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    void click(const char* button)
    {
        auto* b = window.findChild<QPushButton*>(QString::fromUtf8(button));
        Q_ASSERT(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    QString text(const char* name) { return field(name)->text(); }

    const QImage& canvas()
    {
        return window.findChild<ballistics::Canvas*>("pic1")->picture().image();
    }

    ballistics::MainWindow window;
};

} // namespace testing
