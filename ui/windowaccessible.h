// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as assistive technology walks it: its controls and captions,
// without the divider strips, which only draw lines and are no part of
// the accessible tree.
#pragma once

#include <QAccessibleWidget>

namespace ballistics {

class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    // The child widgets that a screen reader may meet, in creation order.
    QWidgetList readable() const;
};

} // namespace ballistics
