// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program sets in Qt before its window opens.
#pragma once

class QCoreApplication;

namespace ballistics {

/// Qt's own texts (the fields' context menu, the file and print dialogs,
/// the buttons of a message) in the user's language, from Qt's
/// translation for the system locale where the system has one (Debian's
/// qt6-translations-l10n); the program's own texts are Russian whatever
/// the language. And none of Qt's settings kept: Qt's file dialog would
/// keep the folders it visited in the user's QtProject.conf.
void setUpQt(QCoreApplication& application);

} // namespace ballistics
