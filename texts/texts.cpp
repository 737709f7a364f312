// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/texts.h"

namespace ballistics::texts {

namespace {

// Both wordings are built before the call and one is returned. The two parameters have the same
// type, so the compiler does not notice if a caller swaps them: English comes first.
QString in(Language language, const QString& english, const QString& russian)
{
    // Russian is the one value tested for, so a language added to the enum would read in English
    // until it gets a branch here.
    return language == Language::Russian ? russian : english;
}

} // namespace

// clang-format off
QString title() { return QStringLiteral("Компьютерная модель баллистического движения"); }

// The verdicts carry no full stop, because throwResults() sets them inside its own sentence.
QString verdictShort() { return QStringLiteral("Недолет"); }
QString verdictOver() { return QStringLiteral("Перелет"); }
QString verdictHit() { return QStringLiteral("Попадание"); }

// tests/test_translations.cpp compares the three entries with these exact words, down to the
// one-character ellipsis, so a rewording has to be made there too.
QString copyPicture() { return QStringLiteral("Копировать рисунок"); }
QString savePicture() { return QStringLiteral("Сохранить рисунок…"); }
QString printPicture() { return QStringLiteral("Печать…"); }

QString saveTitle() { return QStringLiteral("Сохранить рисунок"); }
// Written as a Qt name filter: a description, then the pattern in parentheses.
QString pictureFileType() { return QStringLiteral("Рисунок PNG (*.png)"); }
QString pictureFileName() { return QStringLiteral("рисунок.png"); }
// With 2 this gives "рисунок-2.png". The stem and extension repeat those of pictureFileName(), so
// the two change together.
QString numberedPictureFileName() { return QStringLiteral("рисунок-%1.png"); }
QString saveFailed() { return QStringLiteral("Не удалось сохранить рисунок в файл «%1»."); }
QString printDocument() { return QStringLiteral("рисунок"); }
QString printTitle() { return QStringLiteral("Печать"); }
QString printFailed() { return QStringLiteral("Не удалось напечатать рисунок."); }
// Quotes the menu entry of printPicture() word for word; renaming that entry means editing this
// sentence as well.
QString noPrinter() { return QStringLiteral("Принтер не установлен. Чтобы напечатать рисунок, установите принтер и выберите «Печать…» снова."); }

QString zoomIn() { return QStringLiteral("Крупнее"); }
QString zoomOut() { return QStringLiteral("Мельче"); }
QString zoomReset() { return QStringLiteral("Обычный размер"); }

// namedNoResult() spells the same words out again instead of taking them from here.
QString noValue() { return QStringLiteral("нет значения"); }
QString infinity() { return QStringLiteral("бесконечности"); }
QString minusInfinity() { return QStringLiteral("минус бесконечности"); }
// Results are built from the inside out: "40" and "м" give "40 м" here, namedResult() makes that
// "X max 40 м", and throwResults() takes the whole as its %1.
QString withUnit() { return QStringLiteral("%1 %2"); }
QString namedResult() { return QStringLiteral("%1 %2"); }
QString namedNoResult() { return QStringLiteral("%1 — нет значения"); }
QString rangeName() { return QStringLiteral("X max"); }
QString peakName() { return QStringLiteral("Y max"); }
QString metres() { return QStringLiteral("м"); }
QString degrees() { return QStringLiteral("град"); }
QString throwResults() { return QStringLiteral("%1, %2, горизонтальная мишень — %3, вертикальная — %4."); }
// The angles bring their own unit, so none is written here.
QString angles() { return QStringLiteral("Получившиеся углы %1 и %2."); }
QString outOfReach() { return QStringLiteral("При этой скорости в точку не попасть."); }
QString pointMarked() { return QStringLiteral("Точка %1 %2."); }
// Unlike angles(), this takes bare numbers: "м" is already in the pattern, and a value from
// withUnit() would say it twice.
QString pointAt() { return QStringLiteral("X %1 м, Y %2 м"); }
// Completes pointMarked(): "Точка X 20 м, Y 5 м обведена кружком." The participle is feminine to
// agree with "точка", here and in anglesPicture().
QString circleAround() { return QStringLiteral("обведена кружком"); }
QString circleOutside() { return QStringLiteral("за краем поля"); }

QString emptyPicture() { return QStringLiteral("Поле пусто."); }
// Ends in a full stop, so the pictures that begin with the axes as %1 go straight on with a new
// sentence.
QString frameAxes() { return QStringLiteral("%1: от %2 до %3 м вдаль, от %4 до %5 м в высоту."); }
QString throwFrame() { return QStringLiteral("Оси броска"); }
QString pointFrame() { return QStringLiteral("Оси точки"); }
// %2 and %3 come with their unit, while %4 to %8 are bare numbers: a horizontal target from 35 to
// 45 reads "от 35 до 45 м".
QString throwPicture() { return QStringLiteral("%1 Путь броска падает на %2, высшая точка %3. Горизонтальная мишень от %4 до %5 м, вертикальная мишень на %6 м, от %7 до %8 м в высоту."); }
// Both values are whole sentences with their own full stops, so a space is enough between them.
QString pointPicture() { return QStringLiteral("%1 %2"); }
QString anglesPicture() { return QStringLiteral("%1 Два пути броска через точку %2, под углами %3 и %4; точка %5."); }
// %1 is the finished pointPicture(), so the result reads as axes, point, then outOfReach().
QString outOfReachPicture() { return QStringLiteral("%1 %2"); }

// The title stays Russian in the English help too. It is 44 characters long, which is why the line
// holding %1 is broken early: filled in, it still fits in 80 columns.
QString usage(Language language)
{
    return in(language,
        QStringLiteral(
            "Usage: ballistics [OPTION]...\n"
            "A school physics model of a throw without air resistance. Opens the window\n"
            "\"%1\", where a throw, two targets\n"
            "and a point are typed in.\n"
            "\n"
            "  -h, --help     show this help and exit\n"
            "  -v, --version  show the version and exit\n"
            "\n"
            "Qt's own options, such as -platform NAME or -style NAME, are accepted too.\n"
            "The window opens on the display that WAYLAND_DISPLAY or DISPLAY names;\n"
            "QT_QPA_PLATFORM chooses between them. See ballistics(1).\n"
            "\n"
            "Exit status: 0 when the window is closed, 1 when no display can be\n"
            "opened, 2 for an unknown option.\n"),
        QStringLiteral(
            "Использование: ballistics [ПАРАМЕТР]...\n"
            "Школьная модель броска без сопротивления воздуха. Открывает окно\n"
            "\"%1\", где вводятся бросок,\n"
            "две мишени и точка.\n"
            "\n"
            "  -h, --help     показать эту справку и выйти\n"
            "  -v, --version  показать версию и выйти\n"
            "\n"
            "Принимаются и параметры Qt, например -platform ИМЯ или -style ИМЯ.\n"
            "Окно открывается на дисплее, который называет WAYLAND_DISPLAY или DISPLAY;\n"
            "QT_QPA_PLATFORM выбирает между ними. Подробнее: ballistics(1).\n"
            "\n"
            "Код возврата: 0, когда окно закрыто, 1, когда дисплей не открывается,\n"
            "2 при неизвестном параметре.\n"));
}

QString version(Language language)
{
    // The first two lines are the same in both languages; a change to them has to be made twice.
    return in(language,
        QStringLiteral(
            "ballistics %1\n"
            "Copyright (C) 2026 The ballistics authors\n"
            "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
            "This is free software: you are free to change and redistribute it.\n"
            "There is NO WARRANTY, to the extent permitted by law.\n"),
        QStringLiteral(
            "ballistics %1\n"
            "Copyright (C) 2026 The ballistics authors\n"
            "Лицензия GPLv3+: GNU GPL версии 3 или новее <https://gnu.org/licenses/gpl.html>.\n"
            "Это свободная программа: её можно изменять и распространять.\n"
            "НИКАКИХ ГАРАНТИЙ не даётся, насколько это допускает закон.\n"));
}

// The new line is part of the text, so whoever writes it out adds none.
QString unknownOption(Language language) { return in(language, QStringLiteral("ballistics: unknown option '%1'; see 'ballistics --help'\n"), QStringLiteral("ballistics: неизвестный параметр «%1»; см. «ballistics --help»\n")); }
QString unexpectedArgument(Language language) { return in(language, QStringLiteral("ballistics: unexpected argument '%1'; see 'ballistics --help'\n"), QStringLiteral("ballistics: лишний аргумент «%1»; см. «ballistics --help»\n")); }

// Has no words to translate, so it takes no language. The reasons below have neither the program's
// name nor a new line, which lets several be joined into this one line.
QString noWindow() { return QStringLiteral("ballistics: %1\n"); }
// Has no place for a value, so QString::arg must not be called on it; the same holds for
// noXDisplayNamed().
QString noDisplay(Language language) { return in(language, QStringLiteral("cannot open a display for the window"), QStringLiteral("не открывается дисплей для окна")); }
QString noPlatformPlugin(Language language) { return in(language, QStringLiteral("the Qt platform plugin \"%1\" is not installed"), QStringLiteral("модуль платформы Qt «%1» не установлен")); }
// Kept apart from noXDisplay(), which would show an empty pair of quotation marks when there is no
// name to put in.
QString noXDisplayNamed(Language language) { return in(language, QStringLiteral("cannot open an X display: DISPLAY is not set"), QStringLiteral("не открывается дисплей X: переменная DISPLAY не задана")); }
QString noXDisplay(Language language) { return in(language, QStringLiteral("cannot open the X display \"%1\""), QStringLiteral("не открывается дисплей X «%1»")); }
QString noWaylandDisplay(Language language) { return in(language, QStringLiteral("cannot open the Wayland display \"%1\""), QStringLiteral("не открывается дисплей Wayland «%1»")); }
QString noPlatform(Language language) { return in(language, QStringLiteral("cannot start the Qt platform \"%1\""), QStringLiteral("не запускается платформа Qt «%1»")); }
// clang-format on

} // namespace ballistics::texts
