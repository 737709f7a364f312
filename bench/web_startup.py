#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The browser's page: the size of each file as a web server sends it
gzipped (level 9), and the time from asking for the page until the window
is painted, in headless Chromium served from 127.0.0.1, as the median of
several runs, each in a new browser with nothing cached.

The window counts as painted once the "Бросок" button (CmdCalc) shows as
it does at the end; before, that place shows the page's loading text or a
bare canvas. Where the button lies is read from the window.json of the
build whose page it is, beside the page's folder.

Usage: bench/web_startup.py [PAGE-FOLDER] [RUNS]   (build/web/page, 5)"""

import gzip
import os
import statistics
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
# The browser tests' modules, without leaving compiled copies in the tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(here, "..", "tests", "web"))
from chromium import Browser, Server  # noqa: E402
from window import Window  # noqa: E402


def sizes(folder):
    total = total_gz = 0
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        packed = len(gzip.compress(data, 9, mtime=0))
        total += len(data)
        total_gz += packed
        print("%-32s %10d bytes, gzipped %10d" % (name, len(data), packed))
    print("%-32s %10d bytes, gzipped %10d" % ("the page", total, total_gz))


def first_paint(server, button):
    browser = Browser(1280, 800)
    try:
        browser.call("Emulation.setDeviceMetricsOverride",
                     {"width": 1280, "height": 800, "deviceScaleFactor": 1, "mobile": False})
        browser.call("Page.enable")
        start = time.monotonic()
        browser.call("Page.navigate", {"url": server.url("ballistics.html")})
        place = None
        frames = []
        shown_at = None
        while time.monotonic() - start < 60:
            if place is None:
                place = browser.evaluate(
                    "(() => { const s = document.getElementById('screen');"
                    " if (!s) return null; const r = s.getBoundingClientRect();"
                    " return {x: r.left, y: r.top}; })()")
                continue
            clip = {"x": place["x"] + button[0], "y": place["y"] + button[1],
                    "width": button[2], "height": button[3], "scale": 1}
            shot = browser.call("Page.captureScreenshot", {"format": "png", "clip": clip})
            frames.append((time.monotonic() - start, shot["data"]))
            if shown_at is None and browser.evaluate(
                    "document.getElementById('message').hidden"):
                shown_at = time.monotonic()
            if shown_at is not None and time.monotonic() - shown_at > 1.5:
                break
        final = frames[-1][1]
        return next(t for t, data in frames if data == final)
    finally:
        browser.close()


def main(argv):
    folder = argv[1] if len(argv) > 1 else "build/web/page"
    runs = int(argv[2]) if len(argv) > 2 else 5
    button = Window(os.path.join(folder, "..", "window.json")).rect("CmdCalc")
    sizes(folder)
    server = Server(folder)
    try:
        times = [first_paint(server, button) for _ in range(runs)]
    finally:
        server.stop()
    print("first painted window: median %.2f s over %d runs (%s)" % (
        statistics.median(times), runs, ", ".join("%.2f" % t for t in times)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
