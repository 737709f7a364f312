// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/announcer.h"

#include <QAccessible>
#include <QWidget>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleWidget>
#endif

namespace ballistics {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

// The window announces the sentence itself.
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
}

#else

// A notification that appears with the sentence, which screen readers
// speak when it is shown, wherever the focus is. The widget has no size
// and paints nothing, so it is never seen; it is hidden until the first
// sentence, and hidden again before each next one so that every sentence
// is shown anew.
Announcer::Announcer(QWidget* window)
    : QObject(window)
    , m_speaker(new QWidget(window))
{
    setObjectName(QStringLiteral("announcer"));
    m_speaker->setObjectName(QStringLiteral("notification"));
    m_speaker->setGeometry(0, 0, 0, 0);
    m_speaker->hide();
    QAccessible::registerAccessibleInterface(
        new QAccessibleWidget(m_speaker, QAccessible::Notification));
}

void Announcer::announce(const QString& sentence)
{
    m_speaker->hide();
    m_speaker->setAccessibleName(sentence);
    m_speaker->show();
}

#endif

} // namespace ballistics
