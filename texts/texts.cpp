// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/texts.h"

namespace ballistics::texts {

// clang-format off
QString title() { return QStringLiteral("Компьютерная модель баллистического движения"); }

// The tests compare the output fields with these words letter for letter, so a new spelling, even
// "ё" for "е", has to be made there too.
QString verdictShort() { return QStringLiteral("Недолет"); }
QString verdictOver() { return QStringLiteral("Перелет"); }
QString verdictHit() { return QStringLiteral("Попадание"); }

// The menu test expects these three entries exactly, with the ellipsis as the single character "…"
// and not as three dots.
QString copyPicture() { return QStringLiteral("Копировать рисунок"); }
QString savePicture() { return QStringLiteral("Сохранить рисунок…"); }
QString printPicture() { return QStringLiteral("Печать…"); }

QString saveTitle() { return QStringLiteral("Сохранить рисунок"); }
QString pictureFileType() { return QStringLiteral("Рисунок PNG (*.png)"); }
QString pictureFileName() { return QStringLiteral("рисунок.png"); }
// With 2 put in, this gives "рисунок-2.png"; the plain name above carries no number.
QString numberedPictureFileName() { return QStringLiteral("рисунок-%1.png"); }
QString saveFailed() { return QStringLiteral("Не удалось сохранить рисунок в файл «%1»."); }
QString printDocument() { return QStringLiteral("рисунок"); }
QString printTitle() { return QStringLiteral("Печать"); }
QString printFailed() { return QStringLiteral("Не удалось напечатать рисунок."); }

QString noValue() { return QStringLiteral("нет значения"); }
QString infinity() { return QStringLiteral("бесконечности"); }
QString minusInfinity() { return QStringLiteral("минус бесконечности"); }
// Results are built in two steps: "40" and "м" give "40 м" here, then "X max" and "40 м" give "X
// max 40 м" in the next pattern.
QString withUnit() { return QStringLiteral("%1 %2"); }
QString namedResult() { return QStringLiteral("%1 %2"); }
QString namedNoResult() { return QStringLiteral("%1 — нет значения"); }
QString metres() { return QStringLiteral("м"); }
QString degrees() { return QStringLiteral("град"); }
QString throwResults() { return QStringLiteral("%1, %2, горизонтальная мишень — %3, вертикальная — %4."); }
QString angles() { return QStringLiteral("Получившиеся углы %1 и %2."); }
QString outOfReach() { return QStringLiteral("При этой скорости в точку не попасть."); }
QString pointMarked() { return QStringLiteral("Точка %1 %2."); }
// A fragment without a full stop, since it lands inside a sentence: 20 and 5 read "Точка X 20 м, Y
// 5 м обведена кружком."
QString pointAt() { return QStringLiteral("X %1 м, Y %2 м"); }
QString circleAround() { return QStringLiteral("обведена кружком"); }
QString circleOutside() { return QStringLiteral("за краем поля"); }

QString emptyPicture() { return QStringLiteral("Поле пусто."); }
// Ends with its own full stop, because the picture texts go on with a new sentence straight after
// it.
QString frameAxes() { return QStringLiteral("%1: от %2 до %3 м вдаль, от %4 до %5 м в высоту."); }
QString throwFrame() { return QStringLiteral("Оси броска"); }
QString pointFrame() { return QStringLiteral("Оси точки"); }
// %2 and %3 bring their unit with them, while %4 to %8 must be bare numbers: the sentence already
// has "м" after them.
QString throwPicture() { return QStringLiteral("%1 Путь броска падает на %2, высшая точка %3. Горизонтальная мишень от %4 до %5 м, вертикальная мишень на %6 м, от %7 до %8 м в высоту."); }
QString pointPicture() { return QStringLiteral("%1 %2"); }
QString anglesPicture() { return QStringLiteral("%1 Два пути броска через точку %2, под углами %3 и %4; точка %5."); }
QString outOfReachPicture() { return QStringLiteral("%1 %2"); }
// clang-format on

} // namespace ballistics::texts
