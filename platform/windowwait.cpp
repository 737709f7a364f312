// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windowwait.h"

#include <QTest>
#include <QWidget>

namespace testing {

bool waitForExposed(QWidget* window)
{
    return QTest::qWaitForWindowExposed(window);
}

bool waitForActive(QWidget* window)
{
    return QTest::qWaitForWindowActive(window);
}

} // namespace testing
