#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The window painted whole wherever the page is opened: on desktops'
windows smaller than the program, at page pixel ratios of 1 and more,
fractional ones among them, on a netbook, on phones held both ways, and
once the page has loaded, in a browser window resized and on a phone
turned. Each time the window must be scaled down evenly to fit (never up),
centred, and look as the full-size window does shrunk to the same size:
the page's picture of it and the full-size one, each averaged over the
same cells of the window, differ by little, and no cell is a block of one
colour that the full-size window does not have there (black, or the
toolkit's or the page's background showing through). A click, or a tap on
a phone, on a field must give that field the focus.

Runs on the tests' copy of the program, whose probe says where each
control lies and which one has the focus.

Usage: page_fit.py PROBE-PAGE-FOLDER WINDOW.json [SCREENSHOT-FOLDER]
(with a folder, the page's picture in each case is saved there)"""

import base64
import os
import sys
import time

# The shared modules beside this script, without leaving compiled copies there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Browser, ProtocolError, Server  # noqa: E402
from window import CANVAS, Window, check, fail, open_page  # noqa: E402

# The window's own size in logical pixels, from the window's data (main).
WINDOW = None

# Name: the screen (width, height in page pixels, pixel ratio, a phone's),
# then the one it changes to after the page has loaded, or None.
LANDSCAPE = {"type": "landscapePrimary", "angle": 90}
PORTRAIT = {"type": "portraitPrimary", "angle": 0}
CASES = [
    # Desktops' browser windows smaller than the program: half of a
    # 1366 x 768 laptop's screen, a school PC's 800 x 600, and a browser
    # window of 1100 x 560 screen pixels at 1.25 of them to a page pixel.
    ("desktop-683x700", (683, 700, 1, False), None),
    ("desktop-840x580", (840, 580, 1, False), None),
    ("desktop-1024x520", (1024, 520, 1, False), None),
    ("desktop-740x360", (740, 360, 1, False), None),
    ("school-800x600", (800, 600, 1, False), None),
    ("desktop-1100x560-1.25", (1100, 560, 1.25, False), None),
    ("window-1100x560-pixels-1.25", (880, 448, 1.25, False), None),
    ("desktop-683x700-1.25", (683, 700, 1.25, False), None),
    ("desktop-1280x720-1.5", (1280, 720, 1.5, False), None),
    ("netbook-1024x600", (1024, 600, 1, False), None),
    # Phones, and the screen changed once the page has loaded.
    ("phone-sideways-3", (844, 390, 3, True), None),
    ("phone-upright-3", (390, 844, 3, True), None),
    ("phone-2.625", (412, 915, 2.625, True), None),
    ("resized", (1280, 720, 1, False), (700, 450, 1, False)),
    ("turned", (390, 844, 3, True), (844, 390, 3, True)),
]

# The full-size window, which the others are compared with.
FULL_SIZE = (1280, 720, 1, False)

# Cells across and down the window, about 12 of its logical pixels each;
# how far (0-255) a cell's mean colour may be from the full-size window's,
# in the worst cell and on average; and a cell that is one colour, within
# a few steps, is a block that the full-size window must show there too.
GRID = (70, 47)
WORST = 48
MEAN = 6
FLAT = 4

# The image of the window's rectangle, cut from a screenshot, as cells of
# the grid: each cell's mean colour and how far its pixels spread from it.
CELLS = """(async (png, clip, across, down) => {
    const blob = await (await fetch("data:image/png;base64," + png)).blob();
    const image = await createImageBitmap(blob, clip.x, clip.y, clip.width, clip.height);
    const canvas = new OffscreenCanvas(clip.width, clip.height);
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const data = context.getImageData(0, 0, clip.width, clip.height).data;
    const cells = across * down;
    const sum = new Float64Array(cells * 3), low = new Float64Array(cells * 3).fill(255),
        high = new Float64Array(cells * 3), count = new Float64Array(cells);
    for (let y = 0; y < clip.height; ++y) {
        const row = Math.floor((y + 0.5) * down / clip.height) * across;
        for (let x = 0; x < clip.width; ++x) {
            const cell = row + Math.floor((x + 0.5) * across / clip.width);
            const at = (y * clip.width + x) * 4;
            count[cell] += 1;
            for (let c = 0; c < 3; ++c) {
                sum[cell * 3 + c] += data[at + c];
                low[cell * 3 + c] = Math.min(low[cell * 3 + c], data[at + c]);
                high[cell * 3 + c] = Math.max(high[cell * 3 + c], data[at + c]);
            }
        }
    }
    const result = [];
    for (let cell = 0; cell < cells; ++cell) {
        const mean = [0, 1, 2].map(c => sum[cell * 3 + c] / count[cell]);
        const spread = Math.max(...[0, 1, 2].map(c => high[cell * 3 + c] - low[cell * 3 + c]));
        result.push([mean, spread]);
    }
    return result;
})(%s, %s, %d, %d)"""


def settle(browser):
    """Waits until the window has been drawn at its place: two of the
    browser's frames, then a moment for the toolkit's own."""
    browser.evaluate("new Promise(done => requestAnimationFrame(() => "
                     "requestAnimationFrame(() => done(true))))")
    time.sleep(0.5)


def place_of(browser):
    return browser.evaluate("""(() => {
        const r = (%s).getBoundingClientRect();
        return {left: r.left, top: r.top, width: r.width, height: r.height};
    })()""" % CANVAS)


def window_cells(browser, place, ratio, path=None):
    """The window as cells of the grid, from a screenshot of the page."""
    png = browser.call("Page.captureScreenshot", {"format": "png"})["data"]
    if path:
        with open(path, "wb") as f:
            f.write(base64.b64decode(png))
    clip = {"x": round(place["left"] * ratio), "y": round(place["top"] * ratio),
            "width": round(place["width"] * ratio), "height": round(place["height"] * ratio)}
    return browser.evaluate(CELLS % ('"' + png + '"', clip, GRID[0], GRID[1]), timeout=120)


def check_place(name, place, width, height):
    """Scaled evenly, never up, as large as the screen allows, centred."""
    scale = place["width"] / WINDOW[0]
    check(abs(place["height"] - WINDOW[1] * scale) <= 1,
          "%s: the window is scaled unevenly: %s" % (name, place))
    check(scale <= 1, "%s: the window is enlarged: %s" % (name, place))
    check(place["width"] <= width + 0.5 and place["height"] <= height + 0.5,
          "%s: the window does not fit the page's %d x %d: %s" % (name, width, height, place))
    # The page takes the largest scale at which the window's width and
    # height are both near whole pixels, up to 2 px below the room; the
    # canvas's size, laid out by Chromium in 1/64 px, may come out a
    # fraction of a pixel below that (Qt 6.8).
    slack = 2 + 0.1
    check(place["height"] >= min(height, WINDOW[1]) - slack
          or place["width"] >= min(width, WINDOW[0]) - slack,
          "%s: the window is smaller than the page allows: %s" % (name, place))
    check(abs(place["left"] - (width - place["width"]) / 2) <= 1
          and abs(place["top"] - (height - place["height"]) / 2) <= 1,
          "%s: the window is not centred: %s" % (name, place))
    return scale


def difference(name, cells, full):
    """What is wrong with the window's cells beside the full-size window's:
    a cell of one colour where the full-size window has none of it, or
    cells too far from the full-size window's; None when nothing is."""
    worst, total, worst_at = 0, 0, None
    for index, ((mean, spread), (full_mean, full_spread)) in enumerate(zip(cells, full)):
        distance = max(abs(a - b) for a, b in zip(mean, full_mean))
        total += distance
        at = (index % GRID[0], index // GRID[0])
        if spread <= FLAT and distance > WORST:
            return ("%s: the cell %s of the window (of %d x %d) is a block of one colour %s, "
                    "where the full-size window shows %s: unpainted" % (
                        name, at, GRID[0], GRID[1], [round(c) for c in mean],
                        [round(c) for c in full_mean]))
        if distance > worst:
            worst, worst_at = distance, at
    mean = total / len(cells)
    print("%s: cells off the full-size window by %.1f on average, at most %.0f (cell %s)" % (
        name, mean, worst, worst_at))
    if worst > WORST or mean > MEAN:
        return ("%s: the window does not look like the full-size one shrunk: cells off by %.1f "
                "on average (at most %d), by %.0f at cell %s (at most %d)" % (
                    name, mean, MEAN, worst, worst_at, WORST))
    return None


def look(browser, name, place, ratio, full, path, seconds=15):
    """Fails unless the window comes to look like the full-size one shrunk
    within the time; the toolkit paints in the browser's frames."""
    deadline = time.monotonic() + seconds
    while True:
        wrong = difference(name, window_cells(browser, place, ratio, path), full)
        if wrong is None:
            return
        if time.monotonic() > deadline:
            fail(wrong)
        time.sleep(0.5)


def probe(browser, call):
    return browser.evaluate("window.ballisticsProbe." + call)


def point_at(browser, place, name, mobile):
    """A click, or on a phone a tap, on the middle of the control; the
    control that has the focus then."""
    rect = probe(browser, "controlRect(%r)" % name)
    check(rect is not None, "the window has no control " + name)
    scale = place["width"] / WINDOW[0]
    x = place["left"] + (rect["x"] + rect["width"] / 2) * scale
    y = place["top"] + (rect["y"] + rect["height"] / 2) * scale
    if mobile:
        browser.call("Input.dispatchTouchEvent", {"type": "touchStart",
                                                  "touchPoints": [{"x": x, "y": y}]})
        browser.call("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
    else:
        for kind in ("mousePressed", "mouseReleased"):
            browser.call("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y,
                                                      "button": "left", "clickCount": 1})
    deadline = time.monotonic() + 10
    while True:
        focus = probe(browser, "focusedControl()")
        if focus == name or time.monotonic() > deadline:
            return focus
        time.sleep(0.05)


def set_screen(browser, width, height, ratio, mobile):
    browser.call("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": mobile,
        "screenOrientation": LANDSCAPE if width > height else PORTRAIT})


def main(argv):
    global WINDOW
    if len(argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    WINDOW = Window(argv[2]).size
    shots = argv[3] if len(argv) == 4 else None
    server = Server(argv[1])
    url = server.url("ballistics.html")
    try:
        browser = Browser(1280, 720)
        try:
            width, height, ratio, mobile = FULL_SIZE
            place = open_page(browser, url, width, height, ratio, mobile)
            settle(browser)
            check(place["width"] == WINDOW[0] and place["height"] == WINDOW[1],
                  "the full-size window is %s, not %d x %d" % (place, *WINDOW))
            # Taken once two pictures in a row agree: painted to the end.
            full, previous = window_cells(browser, place, ratio), None
            deadline = time.monotonic() + 15
            while full != previous and time.monotonic() < deadline:
                time.sleep(0.5)
                full, previous = window_cells(browser, place, ratio), full
        finally:
            browser.close()
        failed = []
        for name, first, then in CASES:
            browser = Browser(1280, 720)
            try:
                width, height, ratio, mobile = first
                place = open_page(browser, url, width, height, ratio, mobile)
                if then:
                    settle(browser)
                    width, height, ratio, mobile = then
                    set_screen(browser, width, height, ratio, mobile)
                    # The page fits the window anew as the browser says,
                    # and the program scales it to its new place.
                    browser.wait_for("(() => { const r = (%s).getBoundingClientRect(); return "
                                     "r.width <= %d && r.height <= %d; })() && window."
                                     "ballisticsProbe.windowSize() === '%d x %d'"
                                     % (CANVAS, width, height, *WINDOW), 15)
                settle(browser)
                place = place_of(browser)
                scale = check_place(name, place, width, height)
                size = probe(browser, "windowSize()")
                check(size == "%d x %d" % WINDOW, "%s: the window is %s logical pixels, not its "
                      "own %d x %d" % (name, size, *WINDOW))
                path = os.path.join(shots, "page-%s.png" % name) if shots else None
                print("%s: page %dx%d at ratio %g, the window at scale %.3f" % (
                    name, width, height, ratio, scale))
                look(browser, name, place, ratio, full, path)
                focus = point_at(browser, place, "txtS", mobile)
                check(focus == "txtS", "%s: a %s on txtS left the focus in %s" % (
                    name, "tap" if mobile else "click", focus))
            except SystemExit:
                # Said by fail(); the other screens are still looked at.
                failed.append(name)
            finally:
                browser.close()
    except ProtocolError as error:
        fail(str(error))
    finally:
        server.stop()
    if failed:
        fail("page_fit: the window is wrong on %d screens: %s" % (len(failed), ", ".join(failed)))
    print("page_fit: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
