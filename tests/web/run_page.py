#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs a program built for the browser as ctest runs a program: as a page
served from 127.0.0.1 in headless Chromium, its output read from the
browser's console and written to stdout, its exit status the runner's.

Usage: run_page.py START.js PROGRAM.js [ARGUMENTS...]

START.js is the script by which a page starts a program on this Qt
(packaging/web/qtstart.js).

The page holds the window's place at the window's size, 875 x 591 logical
pixels, times QT_SCALE_FACTOR when that is set. The program gets
QT_SCALE_FACTOR, LANG, LC_ALL and the BALLISTICS_* variables of this
environment; QT_QPA_PLATFORM is always the browser's own, wasm.
BALLISTICS_PAGE_SECONDS (600) bounds the run."""

import json
import os
import sys
import time

# The shared modules beside this script, without leaving compiled copies there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Browser, ProtocolError, Server  # noqa: E402

WINDOW = (875, 591)
END = "\u0001"

PAGE = """<!doctype html>
<html><head><meta charset="utf-8"><title>%(name)s</title>
<style>html, body { margin: 0 } #screen { width: %(width)dpx; height: %(height)dpx }</style>
</head><body><div id="screen"></div>
<script>
"use strict";
%(start)s
function start() {
  startQt(document.getElementById("screen"), {
    arguments: %(arguments)s,
    environment: %(environment)s,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.log(text); },
    // emscripten calls quit when main() returns, whether or not the
    // toolkit's callbacks keep the runtime alive (onExit only when not).
    quit: function (code) { console.log("%(end)sexit " + code); },
    onAbort: function (what) { console.log("%(end)sabort " + what); },
  });
}
const scripts = [%(script)s].concat(qtLoaderScripts);
function load(index) {
  if (index === scripts.length)
    return start();
  const script = document.createElement("script");
  script.src = scripts[index];
  script.onerror = function () { console.log("%(end)sabort cannot load " + scripts[index]); };
  script.onload = function () { load(index + 1); };
  document.body.appendChild(script);
}
load(0);
</script></body></html>
"""


def forwarded_environment():
    names = ("QT_SCALE_FACTOR", "LANG", "LC_ALL")
    env = {k: v for k, v in os.environ.items() if k in names or k.startswith("BALLISTICS_")}
    env["QT_QPA_PLATFORM"] = "wasm"
    return env


def main(argv):
    if len(argv) < 3 or not argv[1].endswith(".js") or not argv[2].endswith(".js"):
        print("usage: run_page.py START.js PROGRAM.js [ARGUMENTS...]", file=sys.stderr)
        return 2
    with open(argv[1], encoding="utf-8") as f:
        start = f.read()
    program = os.path.abspath(argv[2])
    folder, script = os.path.split(program)
    scale = float(os.environ.get("QT_SCALE_FACTOR", "1"))
    width, height = round(WINDOW[0] * scale), round(WINDOW[1] * scale)
    page = PAGE % {"name": script, "script": json.dumps(script), "start": start,
                   "width": width, "height": height, "arguments": json.dumps(argv[3:]),
                   "environment": json.dumps(forwarded_environment()), "end": END}
    seconds = float(os.environ.get("BALLISTICS_PAGE_SECONDS", "600"))

    server = Server(folder, pages={"/run.html": page})
    browser = Browser(width + 100, height + 200)
    status = None
    try:
        browser.call("Runtime.enable")
        browser.call("Page.navigate", {"url": server.url("run.html")})
        deadline = time.monotonic() + seconds
        while status is None:
            event = browser.next_event(deadline - time.monotonic())
            if event is None:
                if time.monotonic() >= deadline:
                    print("run_page: %s did not end within %d s" % (script, seconds))
                    status = 1
                    break
                print("run_page: the browser ended: " + browser.browser_log())
                status = 1
                break
            method = event.get("method")
            if method == "Runtime.consoleAPICalled":
                text = " ".join(str(a.get("value", a.get("description", "")))
                                for a in event["params"]["args"])
                if text.startswith(END + "exit "):
                    status = int(text.split()[1])
                elif text.startswith(END + "abort"):
                    print("run_page: %s aborted: %s" % (script, text[len(END) + 6:]))
                    status = 134
                else:
                    print(text, flush=True)
            elif method == "Runtime.exceptionThrown":
                details = event["params"]["exceptionDetails"]
                text = details.get("exception", {}).get("description") or details.get("text")
                # emscripten's exit() throws its status once onExit has run.
                if "ExitStatus" not in str(text):
                    print("run_page: uncaught exception in the page: %s" % text)
                    status = 1
            elif method == "Inspector.targetCrashed":
                print("run_page: the page crashed")
                status = 1
    except ProtocolError as error:
        print("run_page: %s" % error)
        status = 1
    finally:
        browser.close()
        server.stop()
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
