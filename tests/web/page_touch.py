#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The window on a phone held sideways, used by touch alone: a tap on a field
gives it the focus and brings up the phone's keyboard (the browser shows it
for a focused text input of the page), the keys typed there land in the
field, and a tap on "Бросок" throws. Runs on the tests' copy of the
program, whose probe says where each control lies, which one has the focus
and what it holds; the page's title must be the window's, and the window,
scaled down to the phone, must keep its own size in logical pixels. The
window's size comes from the build's window.json, the example and its
results from tests/data/examples.json.

Usage: page_touch.py PROBE-PAGE-FOLDER WINDOW.json android|iphone"""

import os
import sys
import time

# The shared modules beside this script, without leaving compiled copies there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Browser, ProtocolError, Server, type_text  # noqa: E402
from window import DataError, Window, check, examples, fail, open_page  # noqa: E402

PHONES = {
    # user agent, navigator.platform, how its keyboard hands over keys
    "android": ("Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko)"
                " Chrome/126.0 Mobile Safari/537.36", "Linux armv8l", "text"),
    "iphone": ("Mozilla/5.0 (iPhone; CPU iPhone OS 17_5 like Mac OS X) AppleWebKit/605.1.15"
               " (KHTML, like Gecko) Version/17.5 Mobile/15E148 Safari/604.1", "iPhone", "keys"),
}



def probe(browser, call):
    return browser.evaluate("window.ballisticsProbe." + call)


def tap(browser, place, window, name):
    """A finger's tap on the middle of the control."""
    rect = probe(browser, "controlRect(%r)" % name)
    check(rect is not None, "the window has no control " + name)
    scale = place["width"] / window.size[0]
    x = place["left"] + (rect["x"] + rect["width"] / 2) * scale
    y = place["top"] + (rect["y"] + rect["height"] / 2) * scale
    browser.call("Input.dispatchTouchEvent", {"type": "touchStart",
                                              "touchPoints": [{"x": x, "y": y}]})
    browser.call("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def until(browser, call, expected, seconds=10):
    deadline = time.monotonic() + seconds
    while True:
        got = probe(browser, call)
        if got == expected or time.monotonic() > deadline:
            return got
        time.sleep(0.05)


def main(argv):
    if len(argv) != 4 or argv[3] not in PHONES:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        window = Window(argv[2])
        throw = examples(window)["throw"]
    except DataError as error:
        fail(str(error))
    own_size = window.size
    agent, platform, keyboard = PHONES[argv[3]]
    server = Server(argv[1])
    browser = Browser(844, 390)
    try:
        browser.call("Emulation.setUserAgentOverride", {"userAgent": agent, "platform": platform})
        place = open_page(browser, server.url("ballistics.html"), 844, 390, 3, mobile=True)
        size = probe(browser, "windowSize()")
        check(size == "%d x %d" % own_size, "scaled down, the window is %s logical pixels, "
              "not its own %d x %d" % (size, *own_size))
        title = browser.evaluate("document.title")
        check(title == probe(browser, "windowTitle()"),
              "the page's title %r is not the window's %r" % (title, probe(browser, "windowTitle()")))
        for name, text in throw.inputs:
            tap(browser, place, window, name)
            focus = until(browser, "focusedControl()", name)
            check(focus == name, "a tap on %s left the focus in %s" % (name, focus))
            element = browser.evaluate("document.activeElement.tagName + ' ' + "
                                       "(document.activeElement.type || '')")
            check(element == "INPUT text",
                  "after a tap on %s the page's focus is on %s, no text input for the "
                  "phone's keyboard" % (name, element))
            if keyboard == "text":
                # Android's keyboards hand over text, not keys.
                for character in text:
                    browser.call("Input.insertText", {"text": character})
            else:
                type_text(browser, text)
            got = until(browser, "controlText(%r)" % name, text)
            check(got == text, "typed %r on the phone's keyboard into %s, which holds %r" % (
                text, name, got))
        tap(browser, place, window, throw.command)
        for name, expected in throw.results:
            got = until(browser, "controlText(%r)" % name, expected)
            check(got == expected, "after a tap on %s %s holds %r, not %r" % (
                window.spoken_name(throw.command), name, got, expected))
            print("%s: %s" % (name, got))
    except ProtocolError as error:
        fail(str(error))
    finally:
        browser.close()
        server.stop()
    print("page_touch %s: passed" % argv[3])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
