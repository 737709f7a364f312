# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program's window in the page, as the browser tests meet it: opening
the page on a given screen, where the window lies, and a user who moves
through the fields by the Tab key and copies results to the clipboard."""

import os
import struct
import sys
import time
import zlib
from urllib.parse import urlsplit

from chromium import press, type_text

# The window's data and the examples, beside the other tests, which the
# page's tests take from here.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from scriptdata import DataError, Window, examples  # noqa: E402

__all__ = ["CANVAS", "DataError", "Failure", "KeyboardUser", "Window", "check", "examples", "fail",
           "open_page", "png_pixels"]

# The window's canvas, in the shadow root of the element that Qt puts into
# the page's #screen.
CANVAS = """(() => {
    const host = document.querySelector('#screen #qt-shadow-container');
    return host && host.shadowRoot ? host.shadowRoot.querySelector('canvas') : null;
})()"""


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
        " && !!" + CANVAS, seconds)
    if not shown:
        message = browser.evaluate("document.getElementById('message').textContent")
        fail("no window within %d s; the page says: %s" % (seconds, message))
    return browser.evaluate("""(() => {
        const canvas = %s;
        const r = canvas.getBoundingClientRect();
        return {left: r.left, top: r.top, width: r.width, height: r.height,
                pixelsWide: canvas.width};
    })()""" % CANVAS)


class KeyboardUser:
    """Moves the focus as a keyboard user does, with Tab and Shift+Tab,
    from the first control of the window's Tab order, where it starts, and
    copies what a field holds."""

    def __init__(self, browser, window):
        self.browser = browser
        self.order = window.tab_order
        self.at = self.order[0]

    def go_to(self, name):
        if name not in self.order:
            fail("%s is not in the window's Tab order %s" % (name, self.order))
        here, there = self.order.index(self.at), self.order.index(name)
        forward = (there - here) % len(self.order)
        backward = (here - there) % len(self.order)
        for _ in range(forward if forward <= backward else backward):
            press(self.browser, "Tab", *(() if forward <= backward else ("shift",)))
        self.at = name

    def run(self, example, context=""):
        """Types the example's inputs in the Tab order, presses its button
        by Space, and checks that each result field holds what it should;
        context goes before what a failure says."""
        for name, text in example.inputs:
            self.go_to(name)
            type_text(self.browser, text)
        self.go_to(example.command)
        press(self.browser, " ")
        for name, expected in example.results:
            got = self.copy_field(name)
            check(got == expected, "%s%s holds %r, not %r" % (context, name, got, expected))
            print("%s%s: %s" % (context, name, got))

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


def png_pixels(data):
    """The width, height and rows of RGBA pixels (bytes of 4 per pixel) of
    a non-interlaced 8-bit RGB or RGBA PNG image, and its pixels per metre
    across (0 when it does not say)."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure("not a PNG image")
    pos, idat, per_metre = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise Failure("a PNG image of a kind not read here: depth %d, colour type %d"
                              % (depth, colour))
        elif kind == b"pHYs":
            per_metre = struct.unpack(">I", body[:4])[0] if body[8] == 1 else 0
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                nearest = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + nearest) & 255
        previous = line
        if channels == 3:
            line = bytearray(b"".join(bytes(line[i:i + 3]) + b"\xff" for i in range(0, stride, 3)))
        rows.append(bytes(line))
    return width, height, rows, per_metre
