# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Firefox driven over Marionette, its own remote protocol: a TCP
connection to 127.0.0.1 at a port Firefox chooses and writes into its
profile, the messages JSON, each preceded by its length and a colon.

Firefox runs on the X display of DISPLAY where one is set, else headless.
Headless Firefox here finds no GL driver for WebGL ("Exhausted GL driver
options"), which the page needs; on a virtual X display (tests/on_xvfb.sh)
it draws WebGL with Mesa's llvmpipe."""

import json
import os
import shutil
import socket
import subprocess
import tempfile
import time

# Settings of a profile that does nothing on its own: no first-run pages,
# no updates, no reports, and the port of Marionette chosen by the system.
PREFERENCES = {
    "marionette.port": 0,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.aboutwelcome.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.update.disabledForTesting": True,
    "browser.safebrowsing.update.enabled": False,
    "network.captive-portal-service.enabled": False,
    "extensions.update.enabled": False,
}


class MarionetteError(Exception):
    pass


def firefox_command():
    for name in ("firefox-esr", "firefox"):
        path = shutil.which(name)
        if path:
            return path
    raise RuntimeError("no Firefox found: install the Debian package firefox-esr")


class Firefox:
    """One Firefox with one session and its window."""

    def __init__(self, width=1280, height=720):
        self.profile = tempfile.mkdtemp(prefix="ballistics-firefox-")
        with open(os.path.join(self.profile, "user.js"), "w") as f:
            for name, value in PREFERENCES.items():
                f.write("user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value)))
        self.log = tempfile.TemporaryFile()
        environment = dict(os.environ, MOZ_HEADLESS_WIDTH=str(width),
                           MOZ_HEADLESS_HEIGHT=str(height))
        headless = [] if os.environ.get("DISPLAY") else ["--headless"]
        self.process = subprocess.Popen(
            [firefox_command()] + headless
            + ["--marionette", "--no-remote", "--profile", self.profile, "about:blank"],
            stdin=subprocess.DEVNULL, stdout=self.log, stderr=subprocess.STDOUT, env=environment)
        self.next_id = 0
        self.buffer = b""
        self.connection = self._connect(60)
        self._read()
        session = self.call("WebDriver:NewSession", {"pageLoadStrategy": "normal"})
        self.version = session["capabilities"]["browserVersion"]
        self.call("WebDriver:SetWindowRect", {"width": width, "height": height})

    def _connect(self, seconds):
        port_file = os.path.join(self.profile, "MarionetteActivePort")
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise MarionetteError("Firefox ended: " + self.browser_log())
            if os.path.exists(port_file):
                with open(port_file) as f:
                    text = f.read().strip()
                if text:
                    try:
                        return socket.create_connection(("127.0.0.1", int(text)), timeout=120)
                    except OSError:
                        pass
            time.sleep(0.1)
        raise MarionetteError("Firefox opened no Marionette port in %d s: %s"
                              % (seconds, self.browser_log()))

    def _read(self):
        while b":" not in self.buffer:
            self._receive()
        length, rest = self.buffer.split(b":", 1)
        while len(rest) < int(length):
            self._receive()
            length, rest = self.buffer.split(b":", 1)
        self.buffer = rest[int(length):]
        return json.loads(rest[:int(length)])

    def _receive(self):
        chunk = self.connection.recv(1 << 20)
        if not chunk:
            raise MarionetteError("Firefox closed the connection: " + self.browser_log())
        self.buffer += chunk

    def call(self, command, params=None):
        """Sends a command and returns its result."""
        self.next_id += 1
        body = json.dumps([0, self.next_id, command, params or {}]).encode()
        self.connection.sendall(str(len(body)).encode() + b":" + body)
        while True:
            kind, ident, error, result = self._read()
            if kind == 1 and ident == self.next_id:
                break
        if error:
            raise MarionetteError("%s: %s: %s" % (command, error.get("error"), error.get("message")))
        return result

    def navigate(self, url):
        self.call("WebDriver:Navigate", {"url": url})

    def script(self, body, args=()):
        """The value a function body returns in the page, called with args
        (arguments[0]...); an element comes back as a reference to pass
        on."""
        return self.call("WebDriver:ExecuteScript", {"script": body, "args": list(args)})["value"]

    def element_id(self, reference):
        """The id of an element that script() returned."""
        return next(iter(reference.values()))

    def tab(self, backward=False):
        """Tab pressed and let go, with Shift held for backward."""
        shift = "\ue008"
        actions = [{"type": "keyDown", "value": shift}] if backward else []
        actions += [{"type": "keyDown", "value": "\ue004"}, {"type": "keyUp", "value": "\ue004"}]
        actions += [{"type": "keyUp", "value": shift}] if backward else []
        self.call("WebDriver:PerformActions", {"actions": [
            {"type": "key", "id": "keyboard", "actions": actions}]})

    def keys(self, keys):
        """Keys pressed and let go one after another ("\\ue004" is Tab)."""
        actions = []
        for key in keys:
            actions += [{"type": "keyDown", "value": key}, {"type": "keyUp", "value": key}]
        self.call("WebDriver:PerformActions", {"actions": [
            {"type": "key", "id": "keyboard", "actions": actions}]})

    def click(self, x, y):
        self.call("WebDriver:PerformActions", {"actions": [
            {"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
             "actions": [{"type": "pointerMove", "x": round(x), "y": round(y), "origin": "viewport"},
                         {"type": "pointerDown", "button": 0},
                         {"type": "pointerUp", "button": 0}]}]})

    def screenshot(self):
        """The viewport as a PNG image, in base 64."""
        return self.call("WebDriver:TakeScreenshot", {"full": False})["value"]

    def browser_log(self):
        self.log.seek(0)
        return self.log.read().decode(errors="replace")[-4000:]

    def close(self):
        try:
            self.call("Marionette:Quit", {"flags": ["eForceQuit"]})
        except (MarionetteError, OSError):
            pass
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.connection.close()
        shutil.rmtree(self.profile, ignore_errors=True)
