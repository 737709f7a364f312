#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Ctrl+C where there is nothing to copy leaves the system's clipboard as
it was, as the desktop program does: in an empty field, in a field whose
text is not selected and on a button, after the page had copied something
of its own and another program had then put its text on the clipboard.
A field's selection is still copied.

Usage: page_clipboard.py PAGE-FOLDER WINDOW.json"""

import os
import sys
import time

# The shared modules beside this script, without leaving compiled copies there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Browser, ProtocolError, Server, press, type_text  # noqa: E402
from window import KeyboardUser, Window, check, fail, open_page  # noqa: E402

ELSEWHERE = "скопировано в другой программе"
# Where Ctrl+C is pressed, and the keys that bring it there once the focus
# is on the control.
CASES = [
    ("an empty field", "txtS", []),
    ("a field whose text is not selected", "txtV0", ["End"]),
    ("a button", "CmdCalc", []),
]


def clipboard(browser):
    return browser.evaluate("navigator.clipboard.readText()")


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    window = Window(argv[2])
    server = Server(argv[1])
    browser = Browser(1280, 720)
    try:
        open_page(browser, server.url("ballistics.html"), 1280, 720)
        user = KeyboardUser(browser, window)
        user.go_to("txtV0")
        type_text(browser, "20")
        check(user.copy_field("txtV0") == "20", "the page did not copy V0's text")
        for what, name, keys in CASES:
            browser.evaluate("navigator.clipboard.writeText(%r)" % ELSEWHERE)
            user.go_to(name)
            for key in keys:
                press(browser, key)
            press(browser, "c", "ctrl")
            # Long enough for the toolkit's own writes to the clipboard,
            # which do not wait for the browser's answer.
            time.sleep(1)
            held = clipboard(browser)
            check(held == ELSEWHERE, "Ctrl+C in %s put %r on the clipboard in place of %r"
                  % (what, held, ELSEWHERE))
            print("Ctrl+C in %s: the clipboard still holds %r" % (what, held))
        check(user.copy_field("txtV0") == "20", "a field's selection is no longer copied")
        print("a field's selection is copied")
    except ProtocolError as error:
        fail(str(error))
    finally:
        browser.close()
        server.stop()
    print("page_clipboard: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
