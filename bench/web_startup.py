#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The browser's page: the size of each file as a web server sends it
gzipped (level 6, the usual servers' own), the total of those the window
waits for (the page, its scripts and the program: all but the service
worker, the manifest, the icons and the licence), and the time from asking for the page until the window
is painted, in headless Chromium served from 127.0.0.1, as the median of
several runs, each in a new browser with nothing cached.

With --school-link the files go gzipped over a link that Chromium
emulates as a school's: 10 Mbit/s with 50 ms of latency. The time the
gzipped page takes to arrive over it, and the first paint against that
time, are printed too.

The window counts as painted once the "Бросок" button (CmdCalc) shows as
it does at the end; before, that place shows the page's loading text or a
bare canvas. Where the button lies is read from the window.json of the
build whose page it is, beside the page's folder.

Usage: bench/web_startup.py [--school-link] [PAGE-FOLDER] [RUNS]
       (build/web/page, 5)"""

import functools
import gzip
import http.server
import os
import statistics
import sys
import threading
import time

here = os.path.dirname(os.path.abspath(__file__))
# The browser tests' modules, without leaving compiled copies in the tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(here, "..", "tests", "web"))
from chromium import Browser, Server  # noqa: E402
from window import Window  # noqa: E402


# How a web server compresses what it sends.
LEVEL = 6
# The school's link: bytes per second each way, and the latency in ms.
LINK_BYTES_PER_SECOND = 10_000_000 / 8
LINK_LATENCY_MS = 50


class GzipServer:
    """Serves a folder's files gzipped (level 6) on 127.0.0.1, as a web
    server set to compress sends them; each is compressed once, before the
    first request, so that no request waits for it."""

    def __init__(self, folder):
        packed = {}
        for name in os.listdir(folder):
            with open(os.path.join(folder, name), "rb") as f:
                packed[name] = gzip.compress(f.read(), LEVEL, mtime=0)

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".wasm": "application/wasm", ".js": "text/javascript"}

            def do_GET(self):
                name = self.path.split("?")[0].lstrip("/")
                body = packed.get(name)
                if body is None:
                    return self.send_error(404)
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(name))
                self.send_header("Content-Encoding", "gzip")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(Handler, directory=folder))
        self.port = self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def url(self, path):
        return "http://127.0.0.1:%d/%s" % (self.port, path.lstrip("/"))

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def before_window(name):
    """Whether the window waits for the file."""
    return name.endswith((".html", ".js", ".wasm")) and name != "ballistics-sw.js"


def sizes(folder):
    """Prints each file's size, plain and gzipped, and the total of those
    the window waits for; returns that total gzipped."""
    total = total_gz = 0
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        packed = len(gzip.compress(data, LEVEL, mtime=0))
        if before_window(name):
            total += len(data)
            total_gz += packed
        print("%-32s %10d bytes, gzipped %10d%s" % (name, len(data), packed,
                                                    "" if before_window(name) else " (after)"))
    print("%-32s %10d bytes, gzipped %10d" % ("before the window shows", total, total_gz))
    return total_gz


def first_paint(server, button, school_link):
    browser = Browser(1280, 800)
    try:
        browser.call("Emulation.setDeviceMetricsOverride",
                     {"width": 1280, "height": 800, "deviceScaleFactor": 1, "mobile": False})
        browser.call("Page.enable")
        if school_link:
            browser.call("Network.enable")
            browser.call("Network.emulateNetworkConditions", {
                "offline": False, "latency": LINK_LATENCY_MS,
                "downloadThroughput": LINK_BYTES_PER_SECOND,
                "uploadThroughput": LINK_BYTES_PER_SECOND})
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
        if shown_at is None:
            raise SystemExit("the page's window did not show within 60 s")
        final = frames[-1][1]
        painted = next(t for t, data in frames if data == final)
        # When the last byte of the last file arrived, as the browser's
        # resource timing has it, from the page's own start.
        arrived = browser.evaluate(
            "Math.max(...performance.getEntriesByType('resource').map(r => r.responseEnd))"
            " / 1000")
        return painted, arrived
    finally:
        browser.close()


def main(argv):
    arguments = argv[1:]
    school_link = "--school-link" in arguments
    arguments = [a for a in arguments if a != "--school-link"]
    folder = arguments[0] if arguments else "build/web/page"
    runs = int(arguments[1]) if len(arguments) > 1 else 5
    button = Window(os.path.join(folder, "..", "window.json")).rect("CmdCalc")
    packed = sizes(folder)
    server = GzipServer(folder) if school_link else Server(folder)
    try:
        results = [first_paint(server, button, school_link) for _ in range(runs)]
    finally:
        server.stop()
    times = [painted for painted, _ in results]
    median = statistics.median(times)
    print("first painted window: median %.2f s over %d runs (%s)" % (
        median, runs, ", ".join("%.2f" % t for t in times)))
    if school_link:
        transfer = packed / LINK_BYTES_PER_SECOND + LINK_LATENCY_MS / 1000
        arrived = statistics.median(arrived for _, arrived in results)
        print("the gzipped page takes %.2f s over the link at its nominal rate; the first"
              " paint %.2f times that" % (transfer, median / transfer))
        print("its last byte arrived after %.2f s (median); the first paint %.2f times that"
              % (arrived, median / arrived))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
