#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real page as a user meets it: served from 127.0.0.1 and opened in
headless Chromium on a desktop's screen or on a phone's held sideways. The
window must show at its own size, or scaled down evenly to fit the phone,
centred; the standard example is typed by real key events, moving through
the fields in the window's Tab order (which starts in txtA), the throw is
started from the keyboard, and X max, Y max and both verdicts are read back
the way a user takes them away: selected and copied to the clipboard.

The window's size, names and Tab order are read from the build's
window.json, the example and its results from tests/data/examples.json.

Usage: page_smoke.py PAGE-FOLDER WINDOW.json desktop|phone [SCREENSHOT.png]"""

import os
import sys

# The shared modules beside this script, without leaving compiled copies there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Browser, ProtocolError, Server  # noqa: E402
from window import DataError, KeyboardUser, Window, check, examples, fail, open_page  # noqa: E402

SCREENS = {
    # width, height, device pixel ratio, a phone's (touch, no mouse)
    "desktop": (1280, 720, 1, False),
    "phone": (844, 390, 3, True),
}


def main(argv):
    if len(argv) not in (4, 5) or argv[3] not in SCREENS:
        print(__doc__, file=sys.stderr)
        return 2
    folder, screen = argv[1], argv[3]
    try:
        window = Window(argv[2])
        throw = examples(window)["throw"]
    except DataError as error:
        fail(str(error))
    own_size = window.size
    width, height, ratio, mobile = SCREENS[screen]
    server = Server(folder)
    browser = Browser(width, height)
    try:
        place = open_page(browser, server.url("ballistics.html"), width, height, ratio, mobile)
        scale = place["width"] / own_size[0]
        print("page %dx%d: the window at %.1f x %.1f, scale %.3f, at (%.1f, %.1f)" % (
            width, height, place["width"], place["height"], scale, place["left"], place["top"]))
        # Never stretched: one scale for both directions, never above 1.
        check(abs(place["height"] - own_size[1] * scale) <= 1,
              "the window is scaled unevenly: %s" % place)
        check(scale <= 1, "the window is stretched: %s" % place)
        if screen == "desktop":
            check(place["width"] == own_size[0] and place["height"] == own_size[1],
                  "the window is not at its own size %d x %d: %s" % (*own_size, place))
        else:
            check(place["width"] <= width and place["height"] <= height,
                  "the window does not fit the phone's screen: %s" % place)
            check(place["height"] >= height - 2 or place["width"] >= width - 2,
                  "the window is smaller than the phone's screen allows: %s" % place)
        check(abs(place["left"] - (width - place["width"]) / 2) <= 1
              and abs(place["top"] - (height - place["height"]) / 2) <= 1,
              "the window is not centred: %s" % place)
        # Drawn at the screen's own resolution, not enlarged by the browser.
        check(abs(place["pixelsWide"] - place["width"] * ratio) <= 1,
              "the canvas has %d pixels across for %.1f page pixels at ratio %g" % (
                  place["pixelsWide"], place["width"], ratio))

        KeyboardUser(browser, window).run(throw)
        if len(argv) == 5:
            browser.screenshot(argv[4])
            print("screenshot: " + argv[4])
    except ProtocolError as error:
        fail(str(error))
    finally:
        browser.close()
        server.stop()
    print("page_smoke %s: passed" % screen)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
