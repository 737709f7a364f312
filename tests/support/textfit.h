// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether every caption, button text and field text of the window shows
// whole, at the window's current scale.
#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>

namespace testing {

/// The controls whose text would be clipped; divider strips, whose
/// placeholder captions are meant to be clipped away, are left out.
inline QStringList clippedTexts(QWidget* window)
{
    QStringList clipped;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->inherits("ballistics::DividerStrip") || label->text().isEmpty())
            continue;
        const QRect area = label->contentsRect();
        const QRect needed = QFontMetrics(label->font())
                                 .boundingRect(area, int(label->alignment()) | Qt::TextWordWrap,
                                               label->text());
        if (!area.contains(needed))
            clipped << label->objectName();
    }
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect area = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option,
                                                           button);
        const QFontMetrics metrics(button->font());
        if (metrics.horizontalAdvance(button->text()) > area.width()
            || metrics.height() > area.height())
            clipped << button->objectName();
    }
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->hasFrame()
            ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
            : 0;
        const QRect area = edit->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                               .marginsRemoved(edit->textMargins());
        // Every field must take a line of text; the verdict fields their
        // longest word.
        const QFontMetrics metrics(edit->font());
        const bool verdict = edit->objectName() == QLatin1String("txtM")
            || edit->objectName() == QLatin1String("Text5");
        if (metrics.height() > area.height()
            || (verdict && metrics.horizontalAdvance(QStringLiteral("Попадание")) > area.width()))
            clipped << edit->objectName() + QStringLiteral(" (%1 px high)").arg(area.height());
    }
    return clipped;
}

} // namespace testing
