#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the page says in Russian where it cannot show the window yet, or at
all, naming the cause: while the program loads (its .wasm held back by a
slow server), and then no more once the window shows; where the browser has
no WebAssembly, or no WebGL; where a file of the program is missing from
the server or corrupt; where the page served with its files beside it is
opened from a file instead, which the browser does not let it load them
from; where the page kept as one file was cut short; and where the
program, once its window shows, stops (the tests' copy of the program,
which aborts on demand). Where the browser
keeps nothing for the page (its storage blocked, as in private browsing),
the program runs all the same and the page says that it will not open
offline. A cause that is not the network's is never told as the network's.

Usage: page_messages.py PAGE-FOLDER CASE
(PAGE-FOLDER: the served page's; for the one-file cases the folder of the
page kept as one file; for "stopped" the tests' copy of the page.)"""

import os
import shutil
import sys
import tempfile

# The shared modules beside this script, without leaving compiled copies there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Browser, ProtocolError, Server  # noqa: E402
from window import CANVAS, check, fail  # noqa: E402

# Chromium's profile settings that block every site's storage (cookies and
# site data), as a browser's private mode or a locked-down school PC has it.
NO_STORAGE = {"profile": {"default_content_setting_values": {"cookies": 2}}}


def missing(folder, name):
    os.remove(os.path.join(folder, name))


def corrupt(folder, name):
    """The file's second half overwritten, as a copy broken off and filled
    up may leave it."""
    path = os.path.join(folder, name)
    size = os.path.getsize(path)
    with open(path, "r+b") as f:
        f.seek(size // 2)
        f.write(b"\x00" * (size - size // 2))


def cut(folder, name):
    """The file's first tenth alone, as a download broken off leaves it."""
    path = os.path.join(folder, name)
    with open(path, "r+b") as f:
        f.truncate(os.path.getsize(path) // 10)


# For each case: how the page's files are spoiled (in a scratch copy), how
# the page is opened ("http" served from 127.0.0.1, "file" from its file),
# what the browser lacks (its flags, a script run before the page's own, its
# profile's settings), words the message must hold, and whether the window
# must show all the same. Chromium's V8 flag that hides WebAssembly is not
# honoured by every build; a page without the object is what a browser that
# lacks it, or has it locked down, shows the page.
CASES = {
    "loading": (None, "http", [], None, None, "Программа загружается", False),
    "no-wasm": (None, "http", [], "delete globalThis.WebAssembly;", None, "нет WebAssembly", False),
    "no-webgl": (None, "http", ["--disable-webgl", "--disable-3d-apis"], None, None, "WebGL", False),
    "missing": ((missing, "ballistics.js"), "http", [], None, None,
                "На сервере нет файла программы ballistics.js (ошибка 404)", False),
    "missing-code": ((missing, "ballistics.wasm"), "http", [], None, None,
                     "На сервере нет файла программы ballistics.wasm (ошибка 404)", False),
    "corrupt": ((corrupt, "ballistics.wasm"), "http", [], None, None,
                "Файл программы ballistics.wasm повреждён", False),
    "corrupt-script": ((cut, "ballistics.js"), "http", [], None, None,
                       "Файл программы ballistics.js повреждён", False),
    "from-file": (None, "file", [], None, None, "Открытая из файла, эта страница", False),
    "one-file-cut": ((cut, "ballistics.html"), "file", [], None, None,
                     "Этот файл страницы повреждён или скачан не до конца", False),
    "no-storage": (None, "http", [], None, NO_STORAGE, "не даёт этой странице сохранить себя", True),
    "stopped": (None, "http", [], None, None, "Программа остановилась из-за ошибки", False),
}

# Words of the network's causes, which no other cause may give.
NETWORK_WORDS = ("подключ", "интернет", "связь", "сети")

MESSAGE = "document.getElementById('message').hidden ? '' : " \
          "document.getElementById('message').textContent"
NOTE = "document.getElementById('note').hidden ? '' : document.getElementById('note').textContent"


def main(argv):
    if len(argv) != 3 or argv[2] not in CASES:
        print(__doc__, file=sys.stderr)
        return 2
    folder, case = argv[1], argv[2]
    spoil, opened, flags, before, preferences, words, runs = CASES[case]
    scratch = None
    if spoil:
        scratch = tempfile.mkdtemp(prefix="ballistics-page-")
        shutil.copytree(folder, scratch, dirs_exist_ok=True)
        folder = scratch
        spoil[0](folder, spoil[1])
    delays = {"/ballistics.wasm": 3} if case == "loading" else {}
    server = Server(folder, delays=delays) if opened == "http" else None
    browser = Browser(1280, 720, extra_flags=flags, preferences=preferences)
    try:
        browser.call("Runtime.enable")
        browser.call("Page.enable")
        if before:
            browser.call("Page.addScriptToEvaluateOnNewDocument", {"source": before})
        if server:
            url = server.url("ballistics.html")
        else:
            url = "file://" + os.path.abspath(os.path.join(folder, "ballistics.html"))
        browser.call("Page.navigate", {"url": url})
        if case == "stopped":
            shown = browser.wait_for("document.getElementById('message').hidden"
                                     " && !!window.ballisticsProbe && !!" + CANVAS, 60)
            check(shown, "the window never showed")
            browser.evaluate("(() => { try { window.ballisticsProbe.abort(); } catch (e) {}"
                             " return true; })()")
        shown = MESSAGE if not runs else NOTE
        said = browser.wait_for("document.readyState === 'complete' && (%s).includes(%r)"
                                % (shown, words), 30)
        text = browser.evaluate(shown)
        check(said, "the page says %r, not a message with %r" % (text, words))
        check(browser.evaluate("document.documentElement.lang") == "ru",
              "the page does not say it is Russian")
        print("the page says: " + text)
        if case != "loading" and not runs:
            network = [word for word in NETWORK_WORDS if word in text.lower()]
            check(not network, "the page blames the network (%s) for what is not its fault"
                  % ", ".join(network))
        if case == "loading" or runs:
            shown = browser.wait_for("document.getElementById('message').hidden"
                                     " && !!" + CANVAS, 60)
            check(shown, "the window did not show once the program had loaded")
            print("the window shows" + (" and no message stays" if case == "loading" else ""))
        else:
            # A message that stays: the window never covers it.
            check(not browser.wait_for("document.getElementById('message').hidden", 3),
                  "the message went and the window shows, half started")
    except ProtocolError as error:
        fail(str(error))
    finally:
        browser.close()
        if server:
            server.stop()
        if scratch:
            shutil.rmtree(scratch, ignore_errors=True)
    print("page_messages %s: passed" % case)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
