// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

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

    /// Types the standard example into all nine input fields: the throw
    /// V0 = 20, A = 45, the targets S = 35, L = 10, X1 = 20, H1 = 5, L1 = 5,
    /// and the point (20, 5).
    void typeExample()
    {
        for (auto [name, text] : {std::pair{"txtV0", "20"},
                                  {"txtA", "45"},
                                  {"txtS", "35"},
                                  {"txtL", "10"},
                                  {"Text4", "20"},
                                  {"Text1", "5"},
                                  {"Text3", "5"},
                                  {"Text6", "20"},
                                  {"Text7", "5"}})
            type(name, QString::fromLatin1(text));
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
