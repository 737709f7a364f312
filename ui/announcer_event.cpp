// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt 6.8 and later: the window announces the sentence itself.
#include "announcer.h"

#include "platformextras.h"

#include <QAccessible>
#include <QWidget>

namespace ballistics {

Announcer::Announcer(QWidget* window)
    : QObject(window)
    , m_speaker(window)
{
    setObjectName(QStringLiteral("announcer"));
}

void Announcer::announce(const QString& sentence)
{
    QAccessibleAnnouncementEvent event(m_speaker, sentence);
    QAccessible::updateAccessibility(&event);
    announceInPage(sentence);
    emit announced(sentence);
}

} // namespace ballistics
