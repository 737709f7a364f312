// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Drives the window as a user does: types into fields by their names and
// clicks buttons with the mouse.
#pragma once

#include "platform/windowwait.h"
#include "tests/support/examples.h"
#include "ui/canvas.h"
#include "ui/layout.h"
#include "ui/mainwindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace testing {

class WindowDriver {
public:
    WindowDriver()
    {
        window.show();
        QVERIFY(testing::waitForExposed(&window));
    }

    QLineEdit* field(const char* name) { return found<QLineEdit>(name); }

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

    /// Types the standard example into every input field.
    void typeExample()
    {
        QStringList texts;
        for (const char* text : kExampleInputs)
            texts << QString::fromLatin1(text);
        typeInputs(texts);
    }

    void click(const char* button)
    {
        QTest::mouseClick(found<QPushButton>(button), Qt::LeftButton);
    }

    QString text(const char* name) { return field(name)->text(); }

    ballistics::Canvas* canvasWidget() { return found<ballistics::Canvas>("pic1"); }

    /// The canvas's picture, as drawn.
    const QImage& canvas() { return canvasWidget()->surface().image(); }

    /// The font the canvas writes its numbers in, as its surface draws it.
    QFont canvasFont() { return canvasWidget()->surface().textFont(); }

    ballistics::MainWindow window;

private:
    /// The window's control of that name and kind; a test that names a
    /// control the window does not have stops there, saying which.
    template <class Control> Control* found(const char* name)
    {
        auto* control = window.findChild<Control*>(QString::fromUtf8(name));
        if (!control)
            qFatal("the window has no %s named %s", Control::staticMetaObject.className(), name);
        return control;
    }
};

} // namespace testing
