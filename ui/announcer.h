// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Says a sentence through the screen reader: once for each call, while the
// keyboard focus stays where it is, and with nothing shown on screen. Each
// Qt has its own way: Qt 6.8 and later send an announcement event; older
// Qt, whose screen readers pass over every other change of a control that
// has no focus, shows a hidden widget of the notification role again with
// the sentence as its name.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace ballistics {

class Announcer : public QObject {
    Q_OBJECT

public:
    /// Speaks for the window, as its child.
    explicit Announcer(QWidget* window);

    void announce(const QString& sentence);

private:
    // The accessible object the sentence comes from.
    QWidget* m_speaker;
};

} // namespace ballistics
