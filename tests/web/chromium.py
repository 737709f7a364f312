# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Headless Chromium driven over its DevTools protocol, and a web server for
a folder on 127.0.0.1: what the browser tests share.

The protocol goes through a pipe (--remote-debugging-pipe), so no port is
opened for it; the messages are JSON, each ended by a NUL byte."""

import fcntl
import functools
import http.server
import json
import os
import queue
import shutil
import subprocess
import tempfile
import threading
import time


class ProtocolError(Exception):
    pass


class ScriptError(ProtocolError):
    """An expression evaluated in the page threw."""


class Server:
    """Serves a folder's files on 127.0.0.1 at a port the system chooses,
    from a thread of its own, until stop(); pages are made-up files by
    path, delays the seconds some paths take to come, held the paths whose
    last 64 KiB wait until their threading.Event is set; port, where it is
    given, the port (that of a server stopped before, for the same origin).
    Nothing it sends may be kept in the browser's HTTP cache, so that what
    a page finds again without the network, its service worker kept."""

    def __init__(self, folder, pages=None, delays=None, port=0, held=None):
        pages = dict(pages or {})
        delays = dict(delays or {})
        held = dict(held or {})

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".wasm": "application/wasm", ".js": "text/javascript"}

            def end_headers(self):
                self.send_header("Cache-Control", "no-store")
                super().end_headers()

            def do_GET(self):
                path = self.path.split("?")[0]
                time.sleep(delays.get(path, 0))
                if path in held:
                    return self.send_held(path, held[path])
                page = pages.get(path)
                if page is None:
                    return super().do_GET()
                body = page.encode()
                self.send_response(200)
                self.send_header("Content-Type", "text/html; charset=utf-8")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def send_held(self, path, event):
                with open(os.path.join(folder, path.lstrip("/")), "rb") as f:
                    body = f.read()
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(path))
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body[:-65536])
                self.wfile.flush()
                event.wait(60)
                self.wfile.write(body[-65536:])

            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(
            ("127.0.0.1", port), functools.partial(Handler, directory=folder))
        self.port = self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def url(self, path):
        return "http://127.0.0.1:%d/%s" % (self.port, path.lstrip("/"))

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def chromium_command():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    raise RuntimeError("no Chromium found: install the Debian package chromium")


def _above_four(fd):
    """The same pipe end at a number above 4, out of the way of the 3 and 4
    it becomes in the browser."""
    moved = fcntl.fcntl(fd, fcntl.F_DUPFD_CLOEXEC, 5)
    os.close(fd)
    return moved


class Browser:
    """One Chromium, headless unless told, with one page (tab) attached."""

    def __init__(self, width=1024, height=768, extra_flags=(), preferences=None, headless=True,
                 address="about:blank"):
        """preferences: the profile's settings, as Chromium keeps them in
        its Preferences file, set before it starts; headless False: a
        window on the X display of DISPLAY; address: the page it opens
        with."""
        self.profile = tempfile.mkdtemp(prefix="ballistics-chromium-")
        if preferences:
            os.mkdir(os.path.join(self.profile, "Default"))
            with open(os.path.join(self.profile, "Default", "Preferences"), "w") as f:
                json.dump(preferences, f)
        to_browser_r, to_browser_w = os.pipe()
        from_browser_r, from_browser_w = os.pipe()
        to_browser_r = _above_four(to_browser_r)
        from_browser_w = _above_four(from_browser_w)
        flags = ["--headless"] if headless else []
        flags += ["--no-first-run", "--no-default-browser-check",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--disable-extensions", "--mute-audio",
                 # WebGL without a GPU, drawn by SwiftShader.
                 "--disable-gpu", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                 "--remote-debugging-pipe", "--user-data-dir=" + self.profile,
                 "--window-size=%d,%d" % (width, height)]
        if os.geteuid() == 0:
            # Chromium's sandbox refuses to run as root.
            flags.append("--no-sandbox")
        flags += list(extra_flags)
        # The protocol's pipe is fds 3 (commands) and 4 (answers) of the
        # browser; bash moves the pipe's ends there, whatever their numbers.
        shell = 'exec 3<&%d 4>&%d; exec %d<&- %d>&-; exec "$@"' % (
            to_browser_r, from_browser_w, to_browser_r, from_browser_w)
        self.log = tempfile.TemporaryFile()
        self.process = subprocess.Popen(
            ["bash", "-c", shell, "bash", chromium_command()] + flags + [address],
            pass_fds=(to_browser_r, from_browser_w), stdin=subprocess.DEVNULL,
            stdout=self.log, stderr=subprocess.STDOUT)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self.out = os.fdopen(to_browser_w, "wb")
        self.inp = os.fdopen(from_browser_r, "rb")
        self.next_id = 0
        self.answers = {}
        self.events = queue.Queue()
        self.lock = threading.Condition()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        self.session = None
        targets = self.call("Target.getTargets", session=False)["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self.session = self.call("Target.attachToTarget", {"targetId": page["targetId"],
                                                            "flatten": True},
                                 session=False)["sessionId"]

    def new_tab(self):
        """Closes the page's tab, as a user closes it, for a new one."""
        old = self.call("Target.getTargetInfo", session=True)["targetInfo"]["targetId"]
        target = self.call("Target.createTarget", {"url": "about:blank"}, session=False)["targetId"]
        self.session = self.call("Target.attachToTarget", {"targetId": target, "flatten": True},
                                 session=False)["sessionId"]
        self.call("Target.closeTarget", {"targetId": old}, session=False)

    def _read(self):
        buffer = b""
        while True:
            chunk = self.inp.read1(65536)
            if not chunk:
                with self.lock:
                    self.answers[None] = "closed"
                    self.lock.notify_all()
                self.events.put(None)
                return
            buffer += chunk
            while b"\0" in buffer:
                raw, buffer = buffer.split(b"\0", 1)
                message = json.loads(raw)
                if "id" in message:
                    with self.lock:
                        self.answers[message["id"]] = message
                        self.lock.notify_all()
                else:
                    self.events.put(message)

    def call(self, method, params=None, session=True, timeout=60):
        """Sends a command and returns its result."""
        with self.lock:
            self.next_id += 1
            ident = self.next_id
        message = {"id": ident, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        self.out.write(json.dumps(message).encode() + b"\0")
        self.out.flush()
        deadline = time.monotonic() + timeout
        with self.lock:
            while ident not in self.answers:
                if None in self.answers:
                    raise ProtocolError("the browser ended: " + self.browser_log())
                left = deadline - time.monotonic()
                if left <= 0:
                    raise ProtocolError("no answer to %s in %d s" % (method, timeout))
                self.lock.wait(left)
            answer = self.answers.pop(ident)
        if "error" in answer:
            raise ProtocolError("%s: %s" % (method, answer["error"].get("message")))
        return answer.get("result", {})

    def next_event(self, timeout):
        """The next event, or None when none came in time."""
        try:
            return self.events.get(timeout=max(timeout, 0))
        except queue.Empty:
            return None

    def wait_event(self, method, timeout, match=lambda params: True):
        """The parameters of the next event of that method that matches,
        other events passed over; None when none came in time."""
        deadline = time.monotonic() + timeout
        while True:
            event = self.next_event(deadline - time.monotonic())
            if event is None:
                return None
            if event.get("method") == method and match(event.get("params", {})):
                return event["params"]

    def evaluate(self, expression, timeout=60):
        """The value of a JavaScript expression in the page; promises are
        waited for."""
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True}, timeout=timeout)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            raise ScriptError("%s: %s" % (expression, text))
        return result["result"].get("value")

    def wait_for(self, expression, timeout, step=0.05):
        """Polls the expression until it is true; its last value. While the
        page is still coming, its elements may not be there yet: an
        expression that throws counts as not yet true, and its error is
        raised only if it still throws at the deadline."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                value = self.evaluate(expression)
            except ScriptError:
                if time.monotonic() > deadline:
                    raise
                value = None
            if value or time.monotonic() > deadline:
                return value
            time.sleep(step)

    def screenshot(self, path):
        import base64
        data = self.call("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def browser_log(self):
        self.log.seek(0)
        return self.log.read().decode(errors="replace")[-4000:]

    def close(self):
        try:
            self.call("Browser.close", session=False, timeout=10)
        except ProtocolError:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


# The DOM's code and the Windows virtual key code of the keys the tests
# press, by the DOM's key value.
_KEYS = {"Tab": ("Tab", 9), " ": ("Space", 32), "Enter": ("Enter", 13), "End": ("End", 35),
         "ArrowDown": ("ArrowDown", 40), "ContextMenu": ("ContextMenu", 93),
         "Backspace": ("Backspace", 8), "Delete": ("Delete", 46), ".": ("Period", 190),
         "-": ("Minus", 189)}
MODIFIERS = {"alt": 1, "ctrl": 2, "meta": 4, "shift": 8}


def press(browser, key, *modifiers):
    """A key pressed and let go as on a real keyboard: key is the DOM's key
    value ("4", "a", "Tab", " "), modifiers among "ctrl", "shift"."""
    if key in _KEYS:
        code, virtual = _KEYS[key]
    elif key.isdigit():
        code, virtual = "Digit" + key, ord(key)
    elif len(key) == 1 and key.isalpha():
        code, virtual = "Key" + key.upper(), ord(key.upper())
    else:
        raise ValueError("no key code known for %r" % key)
    flags = 0
    for name in modifiers:
        flags |= MODIFIERS[name]
    event = {"key": key, "code": code, "windowsVirtualKeyCode": virtual,
             "nativeVirtualKeyCode": virtual, "modifiers": flags}
    text = key if len(key) == 1 and not flags & (MODIFIERS["ctrl"] | MODIFIERS["alt"]) else ""
    if key == "Enter":
        text = "\r"
    browser.call("Input.dispatchKeyEvent", dict(event, type="keyDown", text=text))
    browser.call("Input.dispatchKeyEvent", dict(event, type="keyUp"))


def type_text(browser, text):
    for character in text:
        press(browser, character)
