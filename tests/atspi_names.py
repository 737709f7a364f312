# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the window's accessible tree over AT-SPI, as a screen reader does,
and checks the names of its fields, buttons and canvas, and that nothing of
a divider strip is read."""
import sys
import time

import pyatspi

TITLE = "Компьютерная модель баллистического движения"

EXPECTED = {
    "V\u043e, м/с", "A, град", "S, м", "L, м", "X1, м", "H1, м", "L1, м",
    "X max, м", "Y max, м", "Горизонтальная мишень", "Вертикальная мишень",
    "X точки", "Y точки", "Получившийся угол 1, град", "Получившийся угол 2, град",
    "Бросок", "Показать точку", "Попасть по точке", "Поле траекторий",
}


def find_frame():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        for frame in app:
            if frame is not None and frame.name == TITLE:
                return frame
    return None


def shown(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_SHOWING) or states.contains(pyatspi.STATE_VISIBLE)


def read(node, out):
    """The names a screen reader would speak: those of shown objects."""
    for child in node:
        if child is None:
            continue
        if shown(child):
            out.append((child.getRoleName(), child.name))
        read(child, out)


def main():
    frame = None
    for _ in range(300):
        frame = find_frame()
        if frame is not None:
            break
        time.sleep(0.1)
    if frame is None:
        print("gave up after 30 s waiting for the window over AT-SPI")
        return 1
    names = []
    read(frame, names)
    spoken = {name for _, name in names}
    missing = EXPECTED - spoken
    placeholders = [name for name in spoken if name.startswith("Label")]
    for role, name in names:
        print(f"{role}: {name}")
    if missing:
        print("missing:", sorted(missing))
    if placeholders:
        print("divider strips read:", placeholders)
    return 1 if missing or placeholders else 0


sys.exit(main())
