#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Text that a phone's keyboard hands over in one piece reaches the field
whole: a number inserted at once, as a keyboard's suggestion or a paste
from it does, and a number the keyboard composes, as the keyboards of
Android do with a word, and then commits. Driven by Chromium's input
emulation on an Android phone held sideways, whose keyboard types into
the page's text input rather than sending keys; the tests' copy of the
program says what each field holds.

Usage: page_compose.py PROBE-PAGE-FOLDER WINDOW.json"""

import os
import sys

# The shared modules beside this script, without leaving compiled copies there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Browser, ProtocolError, Server  # noqa: E402
from page_touch import PHONES, tap, until  # noqa: E402
from window import Window, check, fail, open_page  # noqa: E402


def composed(browser, text):
    """The keyboard composes the text a character at a time."""
    for end in range(1, len(text) + 1):
        browser.call("Input.imeSetComposition", {"text": text[:end], "selectionStart": end,
                                                 "selectionEnd": end})


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    window = Window(argv[2])
    agent, platform, _ = PHONES["android"]
    server = Server(argv[1])
    browser = Browser(844, 390)
    try:
        browser.call("Emulation.setUserAgentOverride", {"userAgent": agent, "platform": platform})
        place = open_page(browser, server.url("ballistics.html"), 844, 390, 3, mobile=True)

        # Inserted at once.
        for name, text in (("txtV0", "20"), ("txtS", "35"), ("Text4", "12.5")):
            tap(browser, place, window, name)
            check(until(browser, "focusedControl()", name) == name, "a tap missed " + name)
            browser.call("Input.insertText", {"text": text})
            got = until(browser, "controlText(%r)" % name, text)
            check(got == text, "%r inserted at once into %s left %r there" % (text, name, got))
            print("%s: %s, inserted at once" % (name, got))

        # Composed, then committed; and a second number composed after it
        # in the same field.
        tap(browser, place, window, "txtA")
        check(until(browser, "focusedControl()", "txtA") == "txtA", "a tap missed txtA")
        composed(browser, "45")
        browser.call("Input.insertText", {"text": "45"})
        got = until(browser, "controlText('txtA')", "45")
        check(got == "45", "'45' composed and committed left %r in txtA" % got)
        composed(browser, "0")
        browser.call("Input.insertText", {"text": "0"})
        got = until(browser, "controlText('txtA')", "450")
        check(got == "450", "'0' composed after '45' left %r in txtA" % got)
        print("txtA: %s, composed" % got)

        # Keys still arrive one by one after all this, and the field's
        # text is nothing but what was typed.
        tap(browser, place, window, "txtL")
        check(until(browser, "focusedControl()", "txtL") == "txtL", "a tap missed txtL")
        for character in "10":
            browser.call("Input.insertText", {"text": character})
        got = until(browser, "controlText('txtL')", "10")
        check(got == "10", "typed '10' a key at a time into txtL, which holds %r" % got)
        for name, text in (("txtV0", "20"), ("txtS", "35"), ("txtA", "450")):
            got = browser.evaluate("window.ballisticsProbe.controlText(%r)" % name)
            check(got == text, "%s holds %r after the other fields were typed into, not %r"
                  % (name, got, text))
    except ProtocolError as error:
        fail(str(error))
    finally:
        browser.close()
        server.stop()
    print("page_compose: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
