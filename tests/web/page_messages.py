#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the page says in Russian where it cannot show the window yet, or at
all: while the program loads (its .wasm held back by a slow server), and
then no more once the window shows; where the browser has no WebAssembly,
or no WebGL; where the program's files cannot be loaded; and where the
program, once its window shows, stops (the tests' copy of the program,
which aborts on demand).

Usage: page_messages.py PAGE-FOLDER loading|no-wasm|no-webgl|missing|stopped"""

import os
import shutil
import sys
import tempfile
import time

# The shared modules beside this script, without leaving compiled copies there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Browser, ProtocolError, Server  # noqa: E402
from window import CANVAS, check, fail  # noqa: E402

# What the browser lacks in each case (its flags, a script run before the
# page's own), and words its message must hold. Chromium's V8 flag that hides
# WebAssembly is not honoured by every build; a page without the object is
# what a browser that lacks it, or has it locked down, shows the page.
CASES = {
    "loading": ([], None, "Программа загружается"),
    "no-wasm": ([], "delete globalThis.WebAssembly;", "нет WebAssembly"),
    "no-webgl": (["--disable-webgl", "--disable-3d-apis"], None, "WebGL"),
    "missing": ([], None, "Не удалось загрузить программу"),
    "stopped": ([], None, "Программа остановилась из-за ошибки"),
}

MESSAGE = "document.getElementById('message').hidden ? '' : " \
          "document.getElementById('message').textContent"


def main(argv):
    if len(argv) != 3 or argv[2] not in CASES:
        print(__doc__, file=sys.stderr)
        return 2
    folder, case = argv[1], argv[2]
    flags, before, words = CASES[case]
    scratch = None
    if case == "missing":
        # The page alone, without the program it loads.
        scratch = tempfile.mkdtemp(prefix="ballistics-page-")
        shutil.copy(os.path.join(folder, "ballistics.html"), scratch)
        folder = scratch
    delays = {"/ballistics.wasm": 3} if case == "loading" else {}
    server = Server(folder, delays=delays)
    browser = Browser(1280, 720, extra_flags=flags)
    try:
        browser.call("Runtime.enable")
        browser.call("Page.enable")
        if before:
            browser.call("Page.addScriptToEvaluateOnNewDocument", {"source": before})
        browser.call("Page.navigate", {"url": server.url("ballistics.html")})
        if case == "stopped":
            shown = browser.wait_for("document.getElementById('message').hidden"
                                     " && !!window.ballisticsProbe && !!" + CANVAS, 60)
            check(shown, "the window never showed")
            browser.evaluate("(() => { try { window.ballisticsProbe.abort(); } catch (e) {}"
                             " return true; })()")
        said = browser.wait_for("document.readyState === 'complete' && (%s).includes(%r)"
                                % (MESSAGE, words), 30)
        text = browser.evaluate(MESSAGE)
        check(said, "the page says %r, not a message with %r" % (text, words))
        check(browser.evaluate("document.documentElement.lang") == "ru",
              "the page does not say it is Russian")
        print("the page says: " + text)
        if case == "loading":
            shown = browser.wait_for("document.getElementById('message').hidden"
                                     " && !!" + CANVAS, 60)
            check(shown, "the message stayed once the program had loaded")
            print("and no more once the window shows")
    except ProtocolError as error:
        fail(str(error))
    finally:
        browser.close()
        server.stop()
        if scratch:
            shutil.rmtree(scratch, ignore_errors=True)
    print("page_messages %s: passed" % case)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
