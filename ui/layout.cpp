// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layout.h"

#include "ui/canvas.h"

#include <array>

namespace ballistics {

namespace {

using K = ControlKind;
using F = FontId;
using B = Background;

// The two control arrays, lbl5 and Label15, have one row per element; the
// element's index follows the array's name after an underscore (lbl5_0).
// One row per line reads as the table it is.
// clang-format off
constexpr std::array kLayout{
    // Functional controls.
    ControlRow{"txtV0", K::InputField, 600, 600, 2055, 372, F::Sans12, nullptr, true, B::Default, 6, "Vо, м/с", "Начальная скорость броска, м/с"},
    ControlRow{"txtA", K::InputField, 4560, 600, 2175, 372, F::Sans12, nullptr, true, B::Default, 0, "A, град", "Угол броска к горизонту, градусы"},
    ControlRow{"txtS", K::InputField, 8160, 1080, 1575, 372, F::Sans12, nullptr, true, B::Default, 7, "S, м", "Расстояние до начала горизонтальной мишени, м"},
    ControlRow{"txtL", K::InputField, 8160, 1560, 1575, 372, F::Sans12, nullptr, true, B::Default, 16, "L, м", "Длина горизонтальной мишени, м"},
    ControlRow{"Text4", K::InputField, 10920, 1080, 1695, 270, F::Window, nullptr, true, B::Default, 28, "X1, м", "Расстояние до вертикальной мишени, м"},
    ControlRow{"Text1", K::InputField, 10920, 1440, 1695, 345, F::Window, nullptr, true, B::Default, 21, "H1, м", "Высота нижнего края вертикальной мишени, м"},
    ControlRow{"Text3", K::InputField, 10920, 1920, 1695, 360, F::Window, nullptr, true, B::Default, 22, "L1, м", "Длина вертикальной мишени, м"},
    ControlRow{"txtX", K::OutputField, 8400, 3240, 1212, 372, F::Sans12, nullptr, true, B::Default, 2, "X max, м", "Дальность броска в целых метрах"},
    ControlRow{"Text2", K::OutputField, 8400, 3720, 1215, 375, F::Window, nullptr, true, B::Default, 20, "Y max, м", "Наибольшая высота броска в целых метрах"},
    ControlRow{"CmdCalc", K::Button, 10320, 3240, 2655, 795, F::Sans8_25, "Бросок", true, B::Default, 4},
    ControlRow{"txtM", K::OutputField, 9000, 4320, 1932, 372, F::Sans12, nullptr, true, B::Default, 1, "Горизонтальная мишень", "Недолет, Перелет или Попадание по горизонтальной мишени"},
    ControlRow{"Text5", K::OutputField, 9000, 4800, 1935, 375, F::Window, nullptr, true, B::Default, 31, "Вертикальная мишень", "Недолет, Перелет или Попадание по вертикальной мишени"},
    ControlRow{"Text6", K::InputField, 9240, 6240, 1215, 345, F::Window, nullptr, true, B::Default, 35, "X точки", "Расстояние до точки, м"},
    ControlRow{"Text7", K::InputField, 9240, 6600, 1215, 330, F::Window, nullptr, true, B::Default, 36, "Y точки", "Высота точки над местом броска, м"},
    ControlRow{"Command2", K::Button, 10560, 6240, 2175, 615, F::Window, "Показать точку", true, B::Default, 45},
    ControlRow{"Command1", K::Button, 10560, 7080, 2175, 735, F::Window, "Попасть по точке", true, B::Default, 3},
    ControlRow{"Text8", K::OutputField, 9240, 7080, 1215, 345, F::Window, nullptr, true, B::Default, 47, "Получившийся угол 1, град", "Крутой угол броска через точку в целых градусах"},
    ControlRow{"Text9", K::OutputField, 9240, 7440, 1215, 360, F::Window, nullptr, true, B::Default, 48, "Получившийся угол 2, град", "Пологий угол броска через точку в целых градусах"},
    ControlRow{"pic1", K::Canvas, 0, 1080, 7455, 7815, F::Sans8_25, nullptr, false, B::White, 5, "Поле траекторий"},

    // Captions.
    ControlRow{"Label20", K::Label, 0, 0, 7575, 495, F::Sans13_5, "Ввод необходимых значений", true, B::Default, -1},
    ControlRow{"lblV0", K::Label, 0, 600, 495, 375, F::Sans12, "Vо", true, B::White, -1},
    ControlRow{"lbl1", K::Label, 2760, 600, 495, 375, F::Window, "м/с", false, B::White, -1},
    ControlRow{"lblA", K::Label, 3960, 600, 495, 375, F::Sans12, "A", true, B::White, -1},
    ControlRow{"lbl2", K::Label, 6840, 600, 615, 375, F::Window, "град", false, B::White, -1},
    ControlRow{"Label2", K::Label, 7560, 0, 5535, 495, F::Sans13_5, "Мишени", true, B::Default, -1},
    ControlRow{"Label15_1", K::Label, 7680, 600, 2655, 375, F::Window, "Горизонтальная", true, B::Default, -1},
    ControlRow{"Label15_0", K::Label, 10560, 600, 2535, 375, F::Window, "Вертикальная", true, B::Default, -1},
    ControlRow{"lblS", K::Label, 7680, 1080, 375, 375, F::Sans12, "S", true, B::White, -1},
    ControlRow{"Label3", K::Label, 9840, 1080, 495, 375, F::Window, "м", true, B::White, -1},
    ControlRow{"lblL", K::Label, 7680, 1560, 375, 375, F::Sans12, "L", true, B::White, -1},
    ControlRow{"Label1", K::Label, 9840, 1560, 495, 375, F::Window, "м", true, B::White, -1},
    ControlRow{"Д", K::Label, 10560, 1080, 255, 255, F::Window, "X1", true, B::Default, -1},
    ControlRow{"Label11", K::Label, 12720, 1080, 375, 255, F::Window, "м", true, B::Default, -1},
    ControlRow{"Label6", K::Label, 10560, 1440, 255, 375, F::Window, "H1", true, B::Default, -1},
    ControlRow{"Label8", K::Label, 12720, 1440, 375, 375, F::Window, "м", true, B::Default, -1},
    ControlRow{"Label7", K::Label, 10560, 1920, 255, 375, F::Window, "L1", true, B::Default, -1},
    ControlRow{"Label9", K::Label, 12720, 1920, 375, 375, F::Window, "м", true, B::Default, -1},
    ControlRow{"Label16", K::Label, 7560, 2400, 5535, 735, F::Sans13_5, "Бросок и вывод максимальных значений", true, B::Default, -1},
    ControlRow{"lbl4", K::Label, 7560, 3240, 735, 375, F::Window, "X max", true, B::White, -1},
    ControlRow{"lbl5_0", K::Label, 9720, 3240, 495, 375, F::Window, "м", true, B::White, -1},
    ControlRow{"Label5", K::Label, 7560, 3720, 735, 375, F::Window, "Y max", true, B::HighlightText, -1},
    ControlRow{"lbl5_1", K::Label, 9720, 3720, 495, 375, F::Window, "м", true, B::White, -1},
    ControlRow{"Label10", K::Label, 7560, 4320, 1335, 375, F::Sans8_25, "Горизонтальная", false, B::Default, -1},
    ControlRow{"Label12", K::Label, 7560, 4800, 1335, 375, F::Sans8_25, "Вертикальная", false, B::Default, -1},
    ControlRow{"Label18", K::Label, 7560, 5400, 5535, 735, F::Serif21_75, "Поподание по точке", true, B::Default, -1},
    ControlRow{"Label13", K::Label, 7560, 6240, 1575, 255, F::Window, "X точки", true, B::Default, -1},
    ControlRow{"Label14", K::Label, 7560, 6600, 1575, 255, F::Window, "Y точки", true, B::Default, -1},
    ControlRow{"Label19", K::Label, 7560, 7080, 1575, 735, F::Window, "Получившиеся углы", true, B::Default, -1},

    // Divider strips; their placeholder captions are clipped away by their size.
    ControlRow{"Label21", K::Strip, 7560, 0, 15, 2415, F::Window, nullptr, false, B::Default, -1},
    ControlRow{"Label26", K::Strip, 7560, 1920, 15, 6735, F::Window, "Label26", false, B::Default, -1},
    ControlRow{"Label25", K::Strip, 0, 0, 15, 975, F::Window, "Label25", false, B::Default, -1},
    ControlRow{"Label24", K::Strip, 13080, 0, 15, 8895, F::Window, "Label24", false, B::Default, -1},
    ControlRow{"Label22", K::Strip, 3600, 360, 15, 615, F::Window, "Label22", false, B::Default, -1},
    ControlRow{"Label4", K::Strip, 10440, 480, 15, 1815, F::Window, "Label4", false, B::Default, -1},
    ControlRow{"Label17", K::Strip, 7560, 4200, 5535, 15, F::Window, "Label17", false, B::Default, -1},
    ControlRow{"Label23", K::Strip, 7560, 8160, 5535, 735, F::Window, nullptr, false, B::Default, -1},
};
// clang-format on

} // namespace

// Hands out the table itself, in its own order: the functional controls, then the captions, then
// the strips. Nothing is copied, and the rows cannot be changed through the span.
std::span<const ControlRow> windowLayout()
{
    // The table is a constant with static storage, so the span and the names and captions its rows
    // point to stay valid for as long as the program runs.
    return kLayout;
}

// Picks the names out of the table by kind, so a new InputField row joins the list with no change
// here. The order is that of the rows, from txtV0 and txtA to Text6 and Text7.
std::vector<const char*> inputFieldNames()
{
    std::vector<const char*> names;
    // Output fields are a kind of their own and are left out: txtX, txtM and Text8, for example,
    // do not appear.
    for (const ControlRow& row : kLayout)
        if (row.kind == ControlKind::InputField)
            names.push_back(row.name);
    // The vector belongs to the caller, but the names in it are the table's own literals and must
    // not be freed.
    return names;
}

// Converts the table's units at 15 twips to a pixel, which is 1440 twips to the inch at 96 pixels
// to the inch. The rounding is to the nearest pixel for values from zero up, which covers each
// position and size in the table; below zero the division would cut towards zero instead.
int twipsToPixels(int twips)
{
    // Adding 7 before the whole-number division rounds up from a remainder of 8: 372 twips, or
    // 24.8 pixels, give 379 / 15 = 25, where plain division would give 24. A remainder of 7 still
    // rounds down: 22 gives 29 / 15 = 1. As 15 is odd, there is no tie to settle.
    return (twips + 7) / 15;
}

// The rectangle at zoom 1, in logical pixels. The row of pic1 (0, 1080, 7455, 7815) becomes x 0, y
// 72, width 497 and height 521.
QRect pixelRect(const ControlRow& row)
{
    // QRect takes the position and then the size, not two corners, which is how the row holds them
    // as well.
    return {twipsToPixels(row.left), twipsToPixels(row.top), twipsToPixels(row.width),
            twipsToPixels(row.height)};
}

// The rectangle at a zoom, scaled from the whole pixels of zoom 1 and not from the twips. At zoom
// 1 it therefore equals the plain pixelRect(row) exactly.
QRect pixelRect(const ControlRow& row, qreal zoom)
{
    // This first rounding fixes the layout that the zoom then enlarges: a field 372 twips high
    // counts as 25 pixels, not 24.8, at every zoom.
    const QRect rect = pixelRect(row);
    // Position and size are rounded each on its own, so a right or bottom edge can land a pixel
    // away from the scaled edge. At 1.17 txtA, with x 304 and width 145, gets 356 and 170 and ends
    // at 526, while its edge 449 scales to 525. A strip one pixel wide stays at 1 up to zoom 1.25
    // and becomes 2 at 1.5.
    return {qRound(rect.x() * zoom), qRound(rect.y() * zoom), qRound(rect.width() * zoom),
            qRound(rect.height() * zoom)};
}

// The size of the whole form at a zoom, worked out from constants without a widget.
// FittedWindow::fittingSteps() relies on this to test a step against the screen before the form is
// zoomed to it.
QSize clientSize(qreal zoom)
{
    // Twips go to whole pixels first and are zoomed after, in the same order as in pixelRect(), so
    // that the form and its controls grow from the same base.
    return {qRound(twipsToPixels(kClientWidthTwips) * zoom),
            qRound(twipsToPixels(kClientHeightTwips) * zoom)};
}

// The canvas's drawing area at zoom 1, taken from the table, so it can be had before a Canvas
// exists. It takes no zoom because the picture keeps its drawing area when the window is zoomed.
QSize drawingArea()
{
    // The first row of the Canvas kind decides, and pic1 is the only one. Its 497 by 521 pixels
    // lose the 2-pixel border on each side, which leaves 493 by 517.
    for (const ControlRow& row : kLayout)
        if (row.kind == ControlKind::Canvas)
            return Canvas::drawingArea(pixelRect(row).size());
    // Reached only if the table had no canvas row. The result would then be an invalid QSize, with
    // -1 for both sides, and not a size of 0 by 0.
    return {};
}

} // namespace ballistics
