#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The served page compiles the program's code while it arrives: the
server holds back the code's last 64 KiB until the page has handed the
arriving response to WebAssembly's streaming compilation, which it must
do before then; once the rest has come, the window shows, and the code
was never compiled again from its whole bytes.

Usage: page_streaming.py PAGE-FOLDER"""

import os
import sys
import threading

# The shared modules beside this script, without leaving compiled copies there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Browser, ProtocolError, Server  # noqa: E402
from window import CANVAS, check, fail  # noqa: E402

# Before the page's own scripts: each compilation, streamed or from bytes
# in memory, counted as it starts.
WATCH = """(() => {
    const seen = window.compilations = {streamed: 0, whole: 0};
    const wasm = WebAssembly;
    for (const name of ["compileStreaming", "instantiateStreaming"]) {
        const original = wasm[name];
        if (original)
            wasm[name] = function () { seen.streamed += 1; return original.apply(wasm, arguments); };
    }
    for (const name of ["compile", "instantiate"]) {
        const original = wasm[name];
        wasm[name] = function (source) {
            if (source instanceof ArrayBuffer || ArrayBuffer.isView(source))
                seen.whole += 1;
            return original.apply(wasm, arguments);
        };
    }
})()"""
SHOWN = "document.getElementById('message').hidden && !!" + CANVAS


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    rest = threading.Event()
    server = Server(argv[1], held={"/ballistics.wasm": rest})
    browser = Browser(1280, 720)
    try:
        browser.call("Page.enable")
        browser.call("Runtime.enable")
        browser.call("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH})
        browser.call("Page.navigate", {"url": server.url("ballistics.html")})
        streamed = browser.wait_for("window.compilations && window.compilations.streamed > 0", 30)
        check(streamed, "with the code's last 64 KiB still to come the page has not begun to "
              "compile it: %s" % browser.evaluate("JSON.stringify(window.compilations)"))
        print("the compilation began while the code was arriving")
        rest.set()
        check(browser.wait_for(SHOWN, 60), "no window once all of the code had come")
        seen = browser.evaluate("window.compilations")
        check(seen["whole"] == 0, "the code was compiled again from its whole bytes: %s" % seen)
        print("the window shows; compilations: %s" % seen)
    except ProtocolError as error:
        fail(str(error))
    finally:
        rest.set()
        browser.close()
        server.stop()
    print("page_streaming: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
