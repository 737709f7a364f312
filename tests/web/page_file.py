#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page kept as one file, as a teacher opens it from a USB stick: from
its file:// address, with no web server, in headless Chromium and in
headless Firefox ESR. In each the window must show; the standard example
is typed by real key events in the window's Tab order and the throw started
from the keyboard. In Chromium X max, Y max and both verdicts are then read
back through the clipboard; in Firefox, driven through its Marionette
protocol, from the page's live region, which holds the sentence the window
speaks, and the window must be drawn (a screenshot of its place holds the
window's grey and the canvas's white, not the page's backdrop).

Usage: page_file.py PAGE.html WINDOW.json chromium|firefox"""

import base64
import os
import sys
import time

# The shared modules beside this script, without leaving compiled copies there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Browser, ProtocolError  # noqa: E402
from firefox import Firefox  # noqa: E402
from window import (CANVAS, KeyboardUser, Window, check, examples, fail, open_page,  # noqa: E402
                    png_pixels)

SHOWN = "document.getElementById('message').hidden && !!" + CANVAS
SAID = "document.getElementById('message').textContent"


def in_chromium(url, layout):
    window = Window(layout)
    browser = Browser(1280, 720)
    try:
        place = open_page(browser, url, 1280, 720)
        check(place["width"] == window.size[0] and place["height"] == window.size[1],
              "the window is not at its own size 875 x 591: %s" % place)
        print("from %s the window shows at %d x %d" % (url, place["width"], place["height"]))
        KeyboardUser(browser, window).run(examples(window)["throw"])
    except ProtocolError as error:
        fail(str(error))
    finally:
        browser.close()


def in_firefox(url, layout):
    window = Window(layout)
    firefox = Firefox(1280, 720)
    try:
        firefox.navigate(url)
        deadline = time.monotonic() + 90
        while not firefox.script("return %s;" % SHOWN):
            if time.monotonic() > deadline:
                fail("no window within 90 s; the page says: %s" % firefox.script("return %s;" % SAID))
            time.sleep(0.2)
        print("from %s the window shows in Firefox %s" % (url, firefox.version))
        # The keys go to the window once it has the focus, as a click
        # on its title gives it.
        rect = firefox.script("const r = (%s).getBoundingClientRect(); "
                              "return [r.left, r.top, r.width, r.height];" % CANVAS)
        firefox.click(rect[0] + rect[2] / 2, rect[1] + 5)
        order = window.tab_order
        at = "txtA"
        throw = examples(window)["throw"]
        for name, text in throw.inputs + [(throw.command, " ")]:
            steps = (order.index(name) - order.index(at)) % len(order)
            firefox.keys(["\ue004"] * steps + list(text))
            at = name
        deadline = time.monotonic() + 15
        spoken = ""
        while spoken != throw.spoken and time.monotonic() < deadline:
            spoken = firefox.script("return document.getElementById('spoken').textContent;")
            time.sleep(0.1)
        check(spoken == throw.spoken, "after the throw the page's live region holds %r, not %r"
              % (spoken, throw.spoken))
        print("the live region: " + spoken)
        picture = base64.b64decode(firefox.screenshot())
        width, height, rows, _ = png_pixels(picture)
        left, top = round(rect[0]), round(rect[1])
        wide, high = window.size
        window_rows = [row[left * 4:(left + wide) * 4] for row in rows[top:top + high]]
        check(window_drawn(window_rows), "the window is not drawn in Firefox")
    finally:
        firefox.close()


def window_drawn(rows):
    """Whether the pixels of the window's place hold the window's own face
    (its light grey panels and the canvas's white), not only the page's
    backdrop or its message's grey."""
    white = grey = 0
    for row in rows:
        for i in range(0, len(row), 4):
            pixel = row[i:i + 3]
            if pixel == b"\xff\xff\xff":
                white += 1
            elif pixel[0] == pixel[1] == pixel[2] and 0xd0 <= pixel[0] < 0xff:
                grey += 1
    total = sum(len(row) // 4 for row in rows)
    print("the window's place: %d white and %d light grey pixels of %d" % (white, grey, total))
    return white > total // 4 and grey > total // 20


def main(argv):
    if len(argv) != 4 or argv[3] not in ("chromium", "firefox"):
        print(__doc__, file=sys.stderr)
        return 2
    url = "file://" + os.path.abspath(argv[1])
    if argv[3] == "chromium":
        in_chromium(url, argv[2])
    else:
        in_firefox(url, argv[2])
    print("page_file %s: passed" % argv[3])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
