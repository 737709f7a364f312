# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the window's accessible tree over AT-SPI, as a screen reader does,
and checks the names of its fields, buttons and canvas, and that nothing of
a divider strip is read."""
import sys

from atspi_window import DriveError, wait_for_window

EXPECTED = {
    "V\u043e, м/с", "A, град", "S, м", "L, м", "X1, м", "H1, м", "L1, м",
    "X max, м", "Y max, м", "Горизонтальная мишень", "Вертикальная мишень",
    "X точки", "Y точки", "Получившийся угол 1, град", "Получившийся угол 2, град",
    "Бросок", "Показать точку", "Попасть по точке", "Поле траекторий",
}


def main():
    try:
        window = wait_for_window()
    except DriveError as error:
        print(error)
        return 1
    # The names a screen reader would speak: those of shown objects.
    controls = window.controls()
    spoken = {control.name for control in controls}
    missing = EXPECTED - spoken
    placeholders = [name for name in spoken if name.startswith("Label")]
    for control in controls:
        print(f"{control.role}: {control.name}")
    if missing:
        print("missing:", sorted(missing))
    if placeholders:
        print("divider strips read:", placeholders)
    return 1 if missing or placeholders else 0


sys.exit(main())
