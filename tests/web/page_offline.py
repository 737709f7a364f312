#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The served page after its first visit: it offers itself as an app (its
manifest, with the program's name and icon, leaves Chromium nothing to
object to installing it), keeps its files in a cache named by the version
and a digest of the files, and with the network gone (Chromium's network
emulation offline, and the server stopped) it opens again: the window
shows, the standard example typed by the keyboard is thrown and its
results read back. Published anew (a file changed, its worker made again
by the build's own script), the page of the cache keeps running until no
tab of it is open; then the new files take over and the old cache goes.

Usage: page_offline.py PAGE-FOLDER LAYOUT-SOURCE OFFLINE.cmake SW-TEMPLATE
(LAYOUT-SOURCE: window.json, the window's data with its Tab order; OFFLINE.cmake
and SW-TEMPLATE: the build's packaging/web/offline.cmake and ballistics-sw.js.in.)"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

# The shared modules beside this script, without leaving compiled copies there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Browser, ProtocolError, Server  # noqa: E402
from window import CANVAS, KeyboardUser, Window, check, examples, fail, open_page  # noqa: E402

PUBLISHED = "<!-- published anew -->"

CACHES = "caches.keys()"
READY = """navigator.serviceWorker.ready.then(function (registration) {
    return !!registration.active && registration.active.state === 'activated';
})"""
WAITING = """navigator.serviceWorker.getRegistration().then(function (registration) {
    return !!(registration && registration.waiting);
})"""
# The page's window, or none where the browser shows its own error page.
SHOWN = "document.readyState === 'complete' && !!document.getElementById('message') " \
    "&& document.getElementById('message').hidden && !!" + CANVAS
SAID = "(document.getElementById('message') || document.body).textContent.slice(0, 200)"


def worker(folder):
    """The cache name and the files of the page's service worker."""
    with open(os.path.join(folder, "ballistics-sw.js"), encoding="utf-8") as f:
        text = f.read()
    name = re.search(r'const cacheName = "([^"]+)";', text).group(1)
    files = json.loads(re.search(r"const files = (\[[^\]]*\]);", text).group(1))
    return name, files


def network(browser, online):
    browser.call("Network.emulateNetworkConditions", {
        "offline": not online, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})


def main(argv):
    if len(argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    layout, offline_script, template = argv[2], argv[3], argv[4]
    scratch = tempfile.mkdtemp(prefix="ballistics-page-")
    shutil.copytree(argv[1], scratch, dirs_exist_ok=True)
    cache, files = worker(scratch)
    version = re.search(r"^ballistics-(\d+\.\d+\.\d+)-[0-9a-f]{16}$", cache)
    check(version, "the cache's name %r carries no version and digest" % cache)
    server = Server(scratch)
    port = server.port
    browser = Browser(1280, 720)
    try:
        url = server.url("ballistics.html")
        open_page(browser, url, 1280, 720)
        check(browser.wait_for(READY, 60), "no service worker took the page in 60 s")
        check(browser.evaluate(CACHES) == [cache], "the caches are %s, not %s alone"
              % (browser.evaluate(CACHES), cache))
        kept = browser.evaluate("caches.open(%r).then(c => c.keys()).then(k => k.length)" % cache)
        check(kept == len(files), "the cache holds %d files, not the page's %d" % (kept, len(files)))
        print("first visit: %d files kept in %s" % (kept, cache))

        manifest = browser.call("Page.getAppManifest")
        data = json.loads(manifest.get("data") or "{}")
        check(data.get("name") == Window(layout).title and data.get("icons"),
              "the page's manifest %s has not the program's name and icon" % manifest)
        errors = browser.call("Page.getInstallabilityErrors")["installabilityErrors"]
        check(not errors, "Chromium would not install the page: %s" % errors)
        print("installable as %r" % data["short_name"])

        browser.call("Network.enable")
        network(browser, False)
        server.stop()
        server = None
        browser.call("Page.reload", {"ignoreCache": False})
        check(browser.wait_for(SHOWN, 60), "offline, the reloaded page shows no window; it says "
              + browser.evaluate(SAID))
        # A file the worker does not keep goes to the network, which must
        # be gone (navigator.onLine, after a reload in a chroot, can still
        # say true).
        check(browser.evaluate("fetch('not-kept.txt', {cache: 'no-store'}).then(() => false, () => true)")
              is True, "the network is not off: the reloaded page still reaches the server")
        window = Window(layout)
        KeyboardUser(browser, window).run(examples(window)["throw"], "offline, ")
        print("offline: the window shows again and the throw gives its results")

        # Published anew: a file changed, and the worker made for it.
        page = os.path.join(scratch, "ballistics.html")
        with open(page, encoding="utf-8") as f:
            text = f.read()
        with open(page, "w", encoding="utf-8") as f:
            f.write(text.replace("</body>", PUBLISHED + "\n</body>"))
        subprocess.run(["cmake", "-DFOLDER=" + scratch, "-DFILES=" + "|".join(files),
                        "-DTEMPLATE=" + template, "-DPROJECT_VERSION=" + version.group(1),
                        "-P", offline_script], check=True)
        new_cache, _ = worker(scratch)
        check(new_cache != cache, "the page published anew keeps the cache's name " + cache)
        server = Server(scratch, port=port)
        network(browser, True)
        browser.call("Page.reload", {"ignoreCache": False})
        check(browser.wait_for(SHOWN, 60), "online again, the page shows no window")
        check(browser.wait_for(WAITING, 60), "the new version's worker did not install")
        check(PUBLISHED not in browser.evaluate("document.documentElement.outerHTML"),
              "the open page took the new version's files while its old ones ran")
        # The tab closed, the waiting worker takes over.
        browser.new_tab()
        browser.call("ServiceWorker.enable")
        states = {}
        deadline = time.monotonic() + 30
        while "installed" in states.values() or "activated" not in states.values():
            event = browser.wait_event("ServiceWorker.workerVersionUpdated",
                                       deadline - time.monotonic())
            check(event is not None, "with no tab of the old page open the new version's "
                  "worker did not take over: %s" % states)
            states.update({v["versionId"]: v["status"] for v in event["versions"]})
        open_page(browser, url, 1280, 720)
        check(browser.wait_for("document.documentElement.outerHTML.includes(%r)" % PUBLISHED, 30),
              "once no tab of the old page was open, the page is still the old one")
        check(browser.wait_for("%s.then(k => JSON.stringify(k) === %r)"
                               % (CACHES, json.dumps([new_cache]).replace(" ", "")), 30),
              "the caches are %s, not %s alone" % (browser.evaluate(CACHES), new_cache))
        print("published anew: the new version in %s, the old cache gone" % new_cache)
    except ProtocolError as error:
        fail(str(error))
    finally:
        browser.close()
        if server:
            server.stop()
        shutil.rmtree(scratch, ignore_errors=True)
    print("page_offline: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
