// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts (the fields' context menu, the file and print dialogs,
// the buttons of a message) in the user's language. The program's texts
// are Russian whatever the language.
#pragma once

class QCoreApplication;

namespace ballistics {

/// Installs Qt's translation for the system locale from Qt's translations
/// folder, where the system has one (Debian's qt6-translations-l10n).
void installQtTranslations(QCoreApplication& application);

} // namespace ballistics
