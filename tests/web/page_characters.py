#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Whatever a pupil types on a Russian or a Latin keyboard is painted:
Latin and Cyrillic letters, digits and signs, each typed alone into a
field in the window's own face and looked at once the focus has left the
field, must show ink in it, and not the faces' box, which stands for a
character they do not have (the page's faces keep only the characters it
shows: packaging/web/faces.cmake).

Usage: page_characters.py PAGE-FOLDER WINDOW.json"""

import base64
import os
import sys

# The shared modules beside this script, without leaving compiled copies there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Browser, ProtocolError, Server, press  # noqa: E402
from window import KeyboardUser, Window, check, fail, open_page  # noqa: E402

GROUPS = {
    "Latin": "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
    "Cyrillic": "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя",
    "digits": "0123456789",
    "signs": ".,:;!?-+*/=()[]{}<>%&@#$^_~|\\\"'`№°±×÷€«»–—…",
}
# A character of no face, which the faces draw as their box.
NO_FACE = "\ue000"
# The fields typed into: one in each size of the window's fields' face.
FIELDS = ["txtV0", "Text4"]


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    window = Window(argv[2])
    server = Server(argv[1])
    browser = Browser(1280, 720)
    try:
        place = open_page(browser, server.url("ballistics.html"), 1280, 720)
        user = KeyboardUser(browser, window)
        for field in FIELDS:
            x, y, width, height = window.rect(field)
            clip = {"x": place["left"] + x, "y": place["top"] + y, "width": width,
                    "height": height, "scale": 1}
            after = window.tab_order[(window.tab_order.index(field) + 1) % len(window.tab_order)]

            def shown(text):
                user.go_to(field)
                press(browser, "a", "ctrl")
                press(browser, "Delete")
                if text:
                    browser.call("Input.insertText", {"text": text})
                user.go_to(after)
                shot = browser.call("Page.captureScreenshot", {"format": "png", "clip": clip})
                return base64.b64decode(shot["data"])

            empty, box = shown(""), shown(NO_FACE)
            check(box != empty, "a character of no face leaves %s blank, not boxed" % field)
            for group, characters in GROUPS.items():
                images = {c: shown(c) for c in characters}
                blank = [c for c in characters if images[c] == empty]
                boxed = [c for c in characters if images[c] == box]
                check(not blank, "%s typed into %s are not painted: %s"
                      % (group, field, " ".join(blank)))
                check(not boxed, "%s typed into %s are painted as the box of a missing "
                      "character: %s" % (group, field, " ".join(boxed)))
                print("%s: %s: all %d painted" % (field, group, len(characters)))
    except ProtocolError as error:
        fail(str(error))
    finally:
        browser.close()
        server.stop()
    print("page_characters: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
