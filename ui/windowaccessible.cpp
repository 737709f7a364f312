// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windowaccessible.h"

#include "ui/dividerstrip.h"

namespace ballistics {

// Presents the window's direct child widgets through one filtered list. Counting, lookup by index
// and reverse lookup each rebuild it, so their indices agree only while the window's children stay
// unchanged.
WindowAccessible::WindowAccessible(QWidget* window)
    : QAccessibleWidget(window)
{
}

int WindowAccessible::childCount() const
{
    return int(readable().size());
}

QAccessibleInterface* WindowAccessible::child(int index) const
{
    const QWidgetList children = readable();
    if (index < 0 || index >= children.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
}

int WindowAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child || !child->object())
        return -1;
    // A non-widget object casts to null, which the list never holds, so it gives -1, as a divider
    // strip does.
    return int(readable().indexOf(qobject_cast<QWidget*>(child->object())));
}

QWidgetList WindowAccessible::readable() const
{
    QWidgetList widgets;
    for (QObject* object : widget()->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        // isWindow() drops dialogs and other top-level widgets that are merely parented here.
        if (child && !child->isWindow() && !qobject_cast<DividerStrip*>(child))
            widgets.append(child);
    }
    return widgets;
}

} // namespace ballistics
