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

Usage: page_smoke.py PAGE-FOLDER LAYOUT-SOURCE desktop|phone [SCREENSHOT.png]
(LAYOUT-SOURCE: ui/layout.cpp, whose table gives the Tab order.)"""

import os
import sys

# The shared modules beside this script, without leaving compiled copies there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Browser, ProtocolError, Server, press, type_text  # noqa: E402
from window import KeyboardUser, WINDOW, check, fail, open_page  # noqa: E402

SCREENS = {
    # width, height, device pixel ratio, a phone's (touch, no mouse)
    "desktop": (1280, 720, 1, False),
    "phone": (844, 390, 3, True),
}

EXAMPLE = [("txtV0", "20"), ("txtA", "45"), ("txtS", "35"), ("txtL", "10"),
           ("Text4", "20"), ("Text1", "5"), ("Text3", "5")]
EXPECTED = {"txtX": "40", "txtM": "Попадание", "Text2": "10", "Text5": "Перелет"}


def main(argv):
    if len(argv) not in (4, 5) or argv[3] not in SCREENS:
        print(__doc__, file=sys.stderr)
        return 2
    folder, layout, screen = argv[1], argv[2], argv[3]
    width, height, ratio, mobile = SCREENS[screen]
    server = Server(folder)
    browser = Browser(width, height)
    try:
        place = open_page(browser, server.url("ballistics.html"), width, height, ratio, mobile)
        scale = place["width"] / WINDOW[0]
        print("page %dx%d: the window at %.1f x %.1f, scale %.3f, at (%.1f, %.1f)" % (
            width, height, place["width"], place["height"], scale, place["left"], place["top"]))
        # Never stretched: one scale for both directions, never above 1.
        check(abs(place["height"] - WINDOW[1] * scale) <= 1,
              "the window is scaled unevenly: %s" % place)
        check(scale <= 1, "the window is stretched: %s" % place)
        if screen == "desktop":
            check(place["width"] == WINDOW[0] and place["height"] == WINDOW[1],
                  "the window is not at its own size 875 x 591: %s" % place)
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

        user = KeyboardUser(browser, layout)
        for name, text in EXAMPLE:
            user.go_to(name)
            type_text(browser, text)
        user.go_to("CmdCalc")
        press(browser, " ")
        for name, expected in EXPECTED.items():
            got = user.copy_field(name)
            check(got == expected, "%s holds %r, not %r" % (name, got, expected))
            print("%s: %s" % (name, got))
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
