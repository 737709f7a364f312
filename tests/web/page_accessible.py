#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The window's controls as a screen reader finds them in the page, with
nothing clicked: every field a text box named by its Russian name and
described by its explanation, as on the desktop, the buttons by their
captions, the canvas a picture with its name and what it shows, and no
English (the toolkit's "Enable Screen Reader" button, which a screen
reader would otherwise have to find and press first, is not there). Tab
moves the screen reader's focus with the keyboard's, through the whole
Tab order and back, each time to another element of the page; after
"Бросок" the result fields hold the results and the canvas describes the
throw's picture (in Chromium).

In Chromium the page is read through its accessibility tree (the DevTools
Accessibility domain, with the renderer's accessibility forced on); in
Firefox, on an X display of its own, through the label and role that its
accessibility engine computes for each element (Marionette's computed
label and role) and the element's description.

Usage: page_accessible.py PAGE-FOLDER WINDOW.json chromium|firefox"""

import os
import sys
import time

# The shared modules beside this script, without leaving compiled copies there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Browser, ProtocolError, Server, press, type_text  # noqa: E402
from window import CANVAS, KeyboardUser, Window, check, examples, fail, open_page  # noqa: E402

ENGLISH = ("Enable Screen Reader", "Screen Reader")
# How the canvas's description of a throw's picture begins.
THROWN = "Оси броска: "
# The elements of the page that stand for the window's controls, in
# Firefox: those in the window's shadow root, and the focused one.
SHADOW = """(() => {
    const host = document.querySelector('#screen #qt-shadow-container');
    return host && host.shadowRoot;
})()"""
FOCUSED = """(() => {
    let element = document.activeElement;
    while (element && element.shadowRoot && element.shadowRoot.activeElement)
        element = element.shadowRoot.activeElement;
    return element;
})()"""
# Whether the focused element is another than at the last look: a screen
# reader hears of a new focus, not of a focused element's new name.
MOVED = """(() => {
    const element = %s;
    const moved = element !== window.focusLookedAt;
    window.focusLookedAt = element;
    return moved;
})()""" % FOCUSED.replace("\n", "\n    ")


def expectations(window):
    """What a screen reader must find: the text boxes' names and
    descriptions, the buttons' names, the canvas's name."""
    fields, buttons, canvas = {}, [], None
    for name, row in window.controls.items():
        if row["kind"] in ("input", "output"):
            fields[window.spoken_name(name)] = row["help"]
        elif row["kind"] == "button":
            buttons.append(window.spoken_name(name))
        elif row["kind"] == "canvas":
            canvas = window.spoken_name(name)
    return fields, sorted(buttons), canvas


def value(node, key):
    return (node.get(key) or {}).get("value")


class ChromiumReader:
    """The page's accessibility tree in Chromium."""

    def __init__(self, folder):
        self.server = Server(folder)
        self.browser = Browser(1280, 720, extra_flags=["--force-renderer-accessibility"])
        self.keys = self.browser

    def open(self):
        open_page(self.browser, self.server.url("ballistics.html"), 1280, 720)
        self.browser.call("Accessibility.enable")

    def nodes(self):
        return [n for n in self.browser.call("Accessibility.getFullAXTree")["nodes"]
                if not n.get("ignored")]

    def controls(self):
        """(role, name, description, value) of every node of the tree but
        its text, and the same of the focused one."""
        found, focused = [], None
        for node in self.nodes():
            role = value(node, "role")
            if role in ("StaticText", "InlineTextBox", "LineBreak"):
                continue
            entry = (role, value(node, "name") or "", value(node, "description") or "",
                     value(node, "value") or "")
            found.append(entry)
            if any(p["name"] == "focused" and p["value"].get("value") for p in
                   node.get("properties", [])):
                focused = entry
        return found, focused

    def focus_moved(self):
        return self.browser.evaluate(MOVED)

    def texts(self):
        return [value(n, "name") or "" for n in self.nodes()]

    def close(self):
        self.browser.close()
        self.server.stop()


class FirefoxReader:
    """The page's elements as Firefox's accessibility engine names them."""

    ROLES = {"textbox": "textbox", "button": "button", "img": "image"}

    def __init__(self, folder):
        from firefox import Firefox  # noqa: E402
        self.server = Server(folder)
        self.firefox = Firefox(1280, 720)
        self.keys = None

    def open(self):
        self.firefox.navigate(self.server.url("ballistics.html"))
        deadline = time.monotonic() + 90
        while not self.firefox.script("return document.getElementById('message').hidden && !!%s;"
                                      % CANVAS):
            check(time.monotonic() < deadline, "no window in Firefox within 90 s")
            time.sleep(0.2)

    def describe(self, element):
        ident = {"id": self.firefox.element_id(element)}
        role = self.firefox.call("WebDriver:GetComputedRole", ident)["value"]
        label = self.firefox.call("WebDriver:GetComputedLabel", ident)["value"]
        described = self.firefox.script(
            "return arguments[0].getAttribute('aria-description') || '';", [element])
        text = self.firefox.script("return arguments[0].value || '';", [element])
        return (self.ROLES.get(role, role), label, described, text)

    def controls(self):
        elements = self.firefox.script(
            "const root = %s; return root ? Array.from(root.querySelectorAll("
            "'input, button, [role=img]')).filter(e => e.getAttribute('aria-hidden') !== 'true')"
            ".concat(Array.from(document.querySelectorAll('body > input'))"
            ".filter(e => e.getAttribute('aria-hidden') !== 'true')) : [];" % SHADOW)
        found = [self.describe(e) for e in elements]
        focused = self.firefox.script("return %s;" % FOCUSED)
        return found, self.describe(focused) if focused else None

    def focus_moved(self):
        return self.firefox.script("return %s;" % MOVED)

    def texts(self):
        return [self.firefox.script("return document.body.innerText + ' ' + "
                                    "Array.from((%s || document).querySelectorAll('*'))"
                                    ".map(e => e.textContent).join(' ');" % SHADOW)]

    def close(self):
        self.firefox.close()
        self.server.stop()


def read_controls(reader, fields, seconds=30):
    """The controls once every field is in the tree."""
    deadline = time.monotonic() + seconds
    while True:
        found, focused = reader.controls()
        boxes = [c for c in found if c[0] == "textbox"]
        if len(boxes) >= len(fields) or time.monotonic() > deadline:
            return found, focused
        time.sleep(0.2)


def main(argv):
    if len(argv) != 4 or argv[3] not in ("chromium", "firefox"):
        print(__doc__, file=sys.stderr)
        return 2
    window = Window(argv[2])
    fields, buttons, canvas = expectations(window)
    reader = ChromiumReader(argv[1]) if argv[3] == "chromium" else FirefoxReader(argv[1])
    try:
        reader.open()
        found, focused = read_controls(reader, fields)
        boxes = sorted((name, description) for role, name, description, _ in found
                       if role == "textbox")
        check(boxes == sorted(fields.items()),
              "the text boxes are\n  %s\nnot the fields\n  %s" % (boxes, sorted(fields.items())))
        print("%d text boxes, each with its name and explanation" % len(boxes))
        named = sorted(name for role, name, _, _ in found if role == "button")
        check(named == buttons, "the buttons are %s, not %s" % (named, buttons))
        pictures = [(name, description) for role, name, description, _ in found
                    if role == "image"]
        check(pictures == [(canvas, "Поле пусто.")],
              "the canvas is read as %s, not %r described \"Поле пусто.\"" % (pictures, canvas))
        print("buttons %s; the canvas %r: %s" % (named, pictures[0][0], pictures[0][1]))
        english = [t for t in reader.texts() + [c[1] for c in found]
                   if any(word in t for word in ENGLISH)]
        check(not english, "the page says in English: %s" % english)

        # The focus starts in the angle field; Tab goes through the whole
        # order and Shift+Tab back, and the screen reader's goes with it.
        order = window.tab_order
        steps = [(order[i % len(order)], "Tab") for i in range(1, len(order) + 1)]
        steps += [(order[-i % len(order)], "Shift+Tab") for i in range(1, 3)]
        check(focused and focused[1] == window.spoken_name(order[0]),
              "with nothing pressed the screen reader's focus is on %s, not %r"
              % (focused, window.spoken_name(order[0])))
        reader.focus_moved()
        for name, key in steps:
            if reader.keys:
                press(reader.keys, "Tab", *(("shift",) if key == "Shift+Tab" else ()))
            else:
                reader.firefox.tab(backward=key == "Shift+Tab")
            expected = window.spoken_name(name)
            deadline = time.monotonic() + 10
            while True:
                _, focused = reader.controls()
                if (focused and focused[1] == expected) or time.monotonic() > deadline:
                    break
                time.sleep(0.05)
            check(focused and focused[1] == expected,
                  "after %s to %s the screen reader's focus is on %s" % (key, name, focused))
            check(reader.focus_moved(),
                  "after %s to %s the page's focus is on the element it was on: a screen "
                  "reader hears nothing of %s" % (key, name, expected))
        print("Tab and Shift+Tab: the screen reader's focus follows, %d steps" % len(steps))

        if reader.keys:
            throw = examples(window)["throw"]
            user = KeyboardUser(reader.keys, window)
            user.at = steps[-1][0]
            for name, text in throw.inputs:
                user.go_to(name)
                press(reader.keys, "a", "ctrl")
                type_text(reader.keys, text)
            user.go_to(throw.command)
            press(reader.keys, " ")
            results = {window.spoken_name(name): text for name, text in throw.results}
            deadline = time.monotonic() + 15
            while True:
                found, _ = reader.controls()
                held = {name: text for role, name, _, text in found
                        if role == "textbox" and name in results}
                if held == results or time.monotonic() > deadline:
                    break
                time.sleep(0.1)
            check(held == results, "after the throw the result fields read %s, not %s"
                  % (held, results))
            print("after the throw the screen reader reads %s" % held)
            # The canvas describes the throw's picture now.
            pictures = [description for role, name, description, _ in reader.controls()[0]
                        if role == "image"]
            check(len(pictures) == 1 and pictures[0].startswith(THROWN),
                  "after the throw the canvas is described as %s, not as the throw's picture"
                  % pictures)
            print("the canvas: %s" % pictures[0])
    except ProtocolError as error:
        fail(str(error))
    finally:
        reader.close()
    print("page_accessible %s: passed" % argv[3])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
