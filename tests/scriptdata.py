#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the test scripts know of the window and of the examples they type,
read from data, never from the C++: the window from window.json, which the
build writes out of the layout table (tests/support/windowdata.cmake), the
examples and their results from tests/data/examples.json. Every control an
example names must be one of the window's: a table and an example that
part ways stop the script at once, saying which control.

As a module:

    window = Window(path)            # window.title, window.size, window.tab_order
    window.control("txtV0")          # its row: name, kind, caption, rect...
    window.spoken_name("CmdCalc")    # what a screen reader calls it
    throw = examples(window)["throw"]
    throw.inputs, throw.results      # [(control, text)...]; throw.command
    throw.spoken                     # the sentence a screen reader hears then

As a command, for shell scripts:

    scriptdata.py WINDOW.json title         the window's title
    scriptdata.py WINDOW.json size          its client size, WIDTHxHEIGHT
    scriptdata.py WINDOW.json tab-order     the controls in Tab order, one line
    scriptdata.py WINDOW.json name CONTROL  the control's accessible name
    scriptdata.py WINDOW.json inputs EXAMPLE
    scriptdata.py WINDOW.json results EXAMPLE
        one line per field: control, accessible name, text, by tabs
    scriptdata.py WINDOW.json command EXAMPLE
        the button that runs the example: control, accessible name
    scriptdata.py WINDOW.json spoken EXAMPLE
        the sentence the window speaks once the example is run

It exits with 1 and says why on stderr when the data does not hold what
was asked."""

import json
import os
import sys

EXAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data", "examples.json")


class DataError(Exception):
    """The data does not hold what a script asked of it."""


class Window:
    """The window as window.json describes it."""

    def __init__(self, path):
        try:
            with open(path, encoding="utf-8") as f:
                data = json.load(f)
        except OSError as error:
            raise DataError(f"no window data: {error} (the build writes it as window.json)") from None
        self.path = path
        self.title = data["title"]
        self.size = (data["client"]["width"], data["client"]["height"])
        self.controls = {row["name"]: row for row in data["controls"]}
        self.tab_order = data["tabOrder"]

    def control(self, name):
        """The control's row; DataError if the window has no such control."""
        if name not in self.controls:
            raise DataError(f"the window has no control {name} ({self.path})")
        return self.controls[name]

    def spoken_name(self, name):
        """The name a screen reader speaks for the control: its accessible
        name, or a button's caption."""
        row = self.control(name)
        spoken = row["accessibleName"] or row["caption"]
        if not spoken:
            raise DataError(f"the control {name} has no accessible name ({self.path})")
        return spoken

    def rect(self, name):
        """Left, top, width and height in the window's pixels."""
        return tuple(self.control(name)["rect"])


class Example:
    def __init__(self, window, key, data):
        def fields(pairs):
            for name, _ in pairs:
                if name not in window.controls:
                    raise DataError(f'the example "{key}" of {EXAMPLES} names {name}, '
                                    f"which the window ({window.path}) has not")
            return [(name, text) for name, text in pairs]

        self.inputs = fields(data["inputs"])
        self.results = fields(data["results"])
        self.command = fields([(data["command"], None)])[0][0]
        if not data.get("spoken"):
            raise DataError(f'the example "{key}" of {EXAMPLES} has no spoken sentence')
        self.spoken = data["spoken"]


def examples(window, path=EXAMPLES):
    """The examples by their keys, each checked against the window."""
    with open(path, encoding="utf-8") as f:
        return {key: Example(window, key, data) for key, data in json.load(f).items()}


def _main(argv):
    commands = {"title": 0, "size": 0, "tab-order": 0, "name": 1, "inputs": 1, "results": 1,
                "command": 1, "spoken": 1}
    if len(argv) < 2 or argv[1] not in commands or len(argv) != 2 + commands[argv[1]]:
        print(__doc__, file=sys.stderr)
        return 2
    window = Window(argv[0])
    command, args = argv[1], argv[2:]
    if command == "title":
        print(window.title)
    elif command == "size":
        print("%dx%d" % window.size)
    elif command == "tab-order":
        print(" ".join(window.tab_order))
    elif command == "name":
        print(window.spoken_name(args[0]))
    else:
        known = examples(window)
        if args[0] not in known:
            raise DataError(f'{EXAMPLES} has no example "{args[0]}"')
        example = known[args[0]]
        if command == "command":
            print(f"{example.command}\t{window.spoken_name(example.command)}")
        elif command == "spoken":
            print(example.spoken)
        else:
            for name, text in getattr(example, command):
                print(f"{name}\t{window.spoken_name(name)}\t{text}")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(_main(sys.argv[1:]))
    except DataError as error:
        print(f"scriptdata: {error}", file=sys.stderr)
        sys.exit(1)
