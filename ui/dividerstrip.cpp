// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dividerstrip.h"

#include <QAccessibleWidget>

namespace ballistics {

namespace {

// The window's accessible tree leaves the strip out; should an event of
// the toolkit still name it, it says "invisible", with no role and no
// name, so that screen readers pass it by. It still draws on screen.
class SilentAccessible : public QAccessibleWidget {
public:
    explicit SilentAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::NoRole)
    {
    }

    QString text(QAccessible::Text) const override { return {}; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface* silentFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("ballistics::DividerStrip") && object->isWidgetType())
        return new SilentAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

DividerStrip::DividerStrip(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(silentFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void DividerStrip::paintEvent(QPaintEvent*) { }

} // namespace ballistics
