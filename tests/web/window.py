# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program's window in the page, as the browser tests meet it: opening
the page on a given screen, where the window lies, and a user who moves
through the fields by the Tab key and copies results to the clipboard."""

import re
import sys
import time
from urllib.parse import urlsplit

from chromium import press

WINDOW = (875, 591)


class Failure(Exception):
    pass


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)


def open_page(browser, url, width, height, ratio=1, mobile=False, seconds=90):
    """Opens the page on a screen of width x height page pixels at the
    device pixel ratio; mobile is a phone's browser, touch and no mouse.
    Waits for the window; returns where it lies: left, top, width,
    height in page pixels and pixelsWide, the canvas's own pixels."""
    browser.call("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": mobile})
    if mobile:
        browser.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
    # A page in a background tab may not read the clipboard.
    browser.call("Emulation.setFocusEmulationEnabled", {"enabled": True})
    parts = urlsplit(url)
    browser.call("Browser.grantPermissions", {
        "origin": "%s://%s" % (parts.scheme, parts.netloc),
        "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]}, session=False)
    browser.call("Runtime.enable")
    browser.call("Page.enable")
    browser.call("Page.navigate", {"url": url})
    shown = browser.wait_for(
        "document.readyState === 'complete' && document.getElementById('message').hidden"
        " && !!document.querySelector('#screen canvas')", seconds)
    if not shown:
        message = browser.evaluate("document.getElementById('message').textContent")
        fail("no window within %d s; the page says: %s" % (seconds, message))
    return browser.evaluate("""(() => {
        const canvas = document.querySelector('#screen canvas');
        const r = canvas.getBoundingClientRect();
        return {left: r.left, top: r.top, width: r.width, height: r.height,
                pixelsWide: canvas.width};
    })()""")


def tab_order(layout_source):
    """The names of the focusable controls in their tab index order, read
    from the window's layout table."""
    row = re.compile(r'ControlRow\{"([^"]+)",\s*K::\w+,(?:\s*-?\d+,){4}\s*F::\w+,'
                     r'\s*(?:nullptr|"[^"]*"),\s*(?:true|false),\s*B::\w+,\s*(-?\d+)')
    with open(layout_source, encoding="utf-8") as f:
        rows = [(int(tab), name) for name, tab in row.findall(f.read())]
    order = [name for tab, name in sorted(rows) if tab >= 0]
    if "txtA" not in order or "CmdCalc" not in order:
        raise Failure("no tab order found in " + layout_source)
    return order


class KeyboardUser:
    """Moves the focus as a keyboard user does, with Tab and Shift+Tab,
    from txtA, where it starts, and copies what a field holds."""

    def __init__(self, browser, layout_source):
        self.browser = browser
        self.order = tab_order(layout_source)
        self.at = "txtA"

    def go_to(self, name):
        here, there = self.order.index(self.at), self.order.index(name)
        forward = (there - here) % len(self.order)
        backward = (here - there) % len(self.order)
        for _ in range(forward if forward <= backward else backward):
            press(self.browser, "Tab", *(() if forward <= backward else ("shift",)))
        self.at = name

    def copy_field(self, name, seconds=15):
        """The field's text, selected with Ctrl+A and copied with Ctrl+C,
        as the clipboard then holds it."""
        sentinel = "(nothing copied)"
        self.browser.evaluate("navigator.clipboard.writeText(%r)" % sentinel)
        self.go_to(name)
        press(self.browser, "a", "ctrl")
        press(self.browser, "c", "ctrl")
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            text = self.browser.evaluate("navigator.clipboard.readText()")
            if text != sentinel:
                return text
            time.sleep(0.05)
        fail("copying %s put nothing on the clipboard within %d s" % (name, seconds))
