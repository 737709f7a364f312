// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windowwait.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

namespace testing {

// A test runs from start to end without handing over to the browser,
// whose next frame, where the platform shows the window, never comes
// meanwhile. The window takes events and paints all the same once it is
// visible and active, which is what the tests need of it; the page's own
// tests look at what the browser shows.

bool waitForExposed(QWidget* window)
{
    QCoreApplication::processEvents();
    const QWindow* handle = window->windowHandle();
    return handle && handle->isVisible();
}

bool waitForActive(QWidget* window)
{
    window->activateWindow();
    QCoreApplication::processEvents();
    return window->isActiveWindow();
}

} // namespace testing
