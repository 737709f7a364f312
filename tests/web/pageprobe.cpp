// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the browser tests ask the window that the page cannot see: where a
// control lies, what it holds, which one has the focus, and the window's
// title and size; and an abort on demand. Built into the tests' copy of
// the program only, never into the page that is served; the page's script
// finds it as window.ballisticsProbe.
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QWidget>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdlib>
#include <string>

using emscripten::val;

namespace {

QWidget* mainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("frm1"))
            return widget;
    return nullptr;
}

QWidget* control(const std::string& name)
{
    QWidget* window = mainWindow();
    return window ? window->findChild<QWidget*>(QString::fromStdString(name)) : nullptr;
}

// The control's rectangle in the window's logical pixels, or null.
val controlRect(const std::string& name)
{
    QWidget* widget = control(name);
    if (!widget)
        return val::null();
    const QPoint topLeft = widget->mapTo(mainWindow(), QPoint(0, 0));
    val rect = val::object();
    rect.set("x", topLeft.x());
    rect.set("y", topLeft.y());
    rect.set("width", widget->width());
    rect.set("height", widget->height());
    return rect;
}

// A field's or a button's text, or null.
val controlText(const std::string& name)
{
    QWidget* widget = control(name);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return val(edit->text().toStdString());
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return val(button->text().toStdString());
    return val::null();
}

val focusedControl()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? val(focus->objectName().toStdString()) : val::null();
}

val windowTitle()
{
    QWidget* window = mainWindow();
    return window ? val(window->windowTitle().toStdString()) : val::null();
}

// The window's size in its logical pixels, as "width x height".
val windowSize()
{
    QWidget* window = mainWindow();
    return window
        ? val(QStringLiteral("%1 x %2").arg(window->width()).arg(window->height()).toStdString())
        : val::null();
}

// Ends the running program as a fault of its own would: the page must
// then say that the program stopped, not that it could not load.
void abortProgram()
{
    std::abort();
}

void publish()
{
    val probe = val::object();
    for (const char* name :
         {"controlRect", "controlText", "focusedControl", "windowTitle", "windowSize", "abort"})
        probe.set(name, val::module_property((std::string("ballisticsProbe_") + name).c_str()));
    val::global("window").set("ballisticsProbe", probe);
}

} // namespace

EMSCRIPTEN_BINDINGS(ballistics_probe)
{
    emscripten::function("ballisticsProbe_controlRect", &controlRect);
    emscripten::function("ballisticsProbe_controlText", &controlText);
    emscripten::function("ballisticsProbe_focusedControl", &focusedControl);
    emscripten::function("ballisticsProbe_windowTitle", &windowTitle);
    emscripten::function("ballisticsProbe_windowSize", &windowSize);
    emscripten::function("ballisticsProbe_abort", &abortProgram);
}

Q_COREAPP_STARTUP_FUNCTION(publish)
