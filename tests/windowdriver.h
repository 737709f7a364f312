// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Drives the window as a user does: types into fields by their names and
// clicks buttons with the mouse.
#pragma once

#include "canvas.h"
#include "layout.h"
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

    /// Types the texts into the input fields in their order: V0, A, S, L,
    /// X1, H1, L1, X, Y; fields past the end of the list are left as they
    /// are.
    void typeInputs(const QStringList& texts)
    {
        const std::vector<const char*> names = ballistics::inputFieldNames();
        for (std::size_t i = 0; i < names.size() && i < std::size_t(texts.size()); ++i)
            type(names[i], texts[qsizetype(i)]);
    }

    /// Types the standard example: the throw V0 = 20, A = 45, the targets
    /// S = 35, L = 10, X1 = 20, H1 = 5, L1 = 5, and the point (20, 5).
    void typeExample() { typeInputs({"20", "45", "35", "10", "20", "5", "5", "20", "5"}); }

    void click(const char* button)
    {
        auto* b = window.findChild<QPushButton*>(QString::fromUtf8(button));
        Q_ASSERT(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    QString text(const char* name) { return field(name)->text(); }

    const QImage& canvas()
    {
        return window.findChild<ballistics::Canvas*>("pic1")->surface().image();
    }

    ballistics::MainWindow window;
};

} // namespace testing
