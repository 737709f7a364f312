# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads over AT-SPI, as a screen reader does, what explains each field of
the window: its accessible description, and the tooltip that appears when
the pointer rests on it. They are one text, in Russian, the help the
build's window.json gives the field, and no two fields share one. The canvas, before any command, says that it is empty. And no
object of the tree, shown or not, is of no role (AT-SPI's "invalid"), as
the divider strips once were."""
import re
import sys

from atspi_window import CACHED, DriveError, wait_for_window, wait_until, window_data, xdotool
from gi.repository import Atspi


def tooltip(window):
    """The text of the tooltip the program shows, if it shows one."""
    app = window.frame.get_application()
    for index in range(app.childCount):
        child = app.getChildAtIndex(index)
        if child is not None and child.getRoleName() == "tool tip":
            return child.name
    return None


def roleless(node):
    """The objects under node, shown or not, whose role is "invalid"."""
    found = []
    for child in node:
        if child is None:
            continue
        if child.getRoleName() == "invalid":
            found.append(child)
        found.extend(roleless(child))
    return found


def main():
    failures = []
    try:
        data = window_data()
        # The fields by their names, with the help each gives.
        fields = {data.spoken_name(name): row["help"] for name, row in data.controls.items()
                  if row["kind"] in ("input", "output")}
        window = wait_for_window()
        window.activate()
        # A tooltip is a window of its own that comes and goes: the
        # program's list of windows is read anew each time.
        window.frame.get_application().set_cache_mask(Atspi.Cache(CACHED & ~Atspi.Cache.CHILDREN))
        seen = {}
        for name, explained in fields.items():
            description = window.find(name).accessible.description
            print(f"{name}: {description}", flush=True)
            if not re.search("[а-яА-Я]", description or ""):
                failures.append(f'"{name}" has no Russian description')
            if description != explained:
                failures.append(f'"{name}" is described as "{description}", not "{explained}"')
            if description in seen:
                failures.append(f'"{name}" says what "{seen[description]}" says')
            seen[description] = name
            # The pointer rests on the field, coming from outside the
            # window once the last tooltip has gone: a move into it, and a
            # small one within it, which starts the tooltip's wait.
            window.move_pointer_away()
            wait_until(lambda: tooltip(window) is None, "the last tooltip to go")
            x, y = window.find(name).middle()
            xdotool("mousemove", "--sync", str(x), str(y))
            xdotool("mousemove", "--sync", str(x + 2), str(y + 1))
            try:
                # A tooltip comes within a second of the pointer's rest.
                wait_until(lambda: tooltip(window) == description, f'the tooltip of "{name}"', 10)
            except DriveError as error:
                failures.append(f"{error}; the tooltip shown: {tooltip(window)}")
        stray = roleless(window.frame)
        if stray:
            failures.append(f"{len(stray)} objects of no role in the tree: {[o.name for o in stray]}")
        canvas = data.spoken_name("pic1")
        picture = window.find(canvas).accessible.description
        print(f"{canvas}: {picture}")
        if picture != "Поле пусто.":
            failures.append(f'the canvas is described as "{picture}" before any command')
    except DriveError as error:
        failures.append(str(error))
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


sys.exit(main())
