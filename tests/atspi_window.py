# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Drives the program's real window as its user does, finding every control
by the accessible name a screen reader speaks, never by a pixel position.

The window and its controls are found over AT-SPI; what a user does with
them is real X input through xdotool: keys typed into the focused control,
Tab to move the focus, a click of the pointer into the middle of a control
whose extents AT-SPI reports. Results are read back by name (AT-SPI Text),
or through the clipboard as a user would copy them.

As a module:

    window = wait_for_window()
    window.find("Vо, м/с").fill("20")     # click into it, type, check it
    window.find("Бросок").click()
    window.find("X max, м").wait_text("40")

Every wait has a deadline; a control or window that is not there, or a
wait that runs out, raises DriveError with a message that names it.

As a command, for shell scripts, one step per run (the window is found
anew each time; NAME is an accessible name):

    atspi_window.py wait            the window is there
    atspi_window.py names           every shown control, "role: name"
    atspi_window.py focused         the name of the control with the focus
    atspi_window.py fill NAME TEXT  click into the field and type TEXT
    atspi_window.py enter NAME TEXT Tab to the field and type TEXT
    atspi_window.py click NAME      click the middle of the control
    atspi_window.py press NAME      Tab to the control and press Space
    atspi_window.py text NAME       print the control's text
    atspi_window.py extents NAME    print its left, top, width and height
                                    on the screen
    atspi_window.py focus NAME      Tab to the control
    atspi_window.py seen NAME       print the left, top, width and height of
                                    all of the control that the window
                                    draws (its client area cuts off what
                                    lies past its edges), then those of the
                                    window's view, inside its scroll bars
    atspi_window.py key KEY...      press the keys in the window (ctrl+plus)
    atspi_window.py wait-text NAME [TEXT]
                                    wait until it reads TEXT (or anything)
    atspi_window.py copy NAME       select all, copy, print the clipboard
    atspi_window.py away            the pointer off the window

It exits with 1 and says why on stderr when a step fails. The window is
found by the title in the build's window.json that BALLISTICS_WINDOW_DATA
names, unless BALLISTICS_TITLE names another window.

Extents are in the X screen's pixels. AT-SPI tells them in the program's
own, Qt's logical pixels (Qt's bridge, as GTK's, leaves them unscaled);
on a desktop that draws at a scale, BALLISTICS_DESKTOP_SCALE gives it
(1.5 for 150 %), and they are scaled by it as Qt scales the window.

The program must have been started with Qt's accessibility bridge on, on
a session bus that has the accessibility bus (start_session_bus in
scripts/displays.sh sets up both). Run it with Debian's /usr/bin/python3,
which has pyatspi. Reading works on X and on Wayland; X input needs DISPLAY
and a UTF-8 locale (xdotool matches the Cyrillic title only then).
"""
import math
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402
from scriptdata import DataError, Window as WindowData  # noqa: E402

# Long enough for a loaded machine running six of these at once.
DEFAULT_SECONDS = 30
POLL_SECONDS = 0.05

# What libatspi may keep from the program's first answer: the tree and the
# names, which this window never changes. States (the focus above all) are
# asked for each time: a kept one would be as old as the first answer.
CACHED = Atspi.Cache.CHILDREN | Atspi.Cache.PARENT | Atspi.Cache.NAME | Atspi.Cache.ROLE | Atspi.Cache.INTERFACES
# libatspi takes a program that has not answered within 0.8 s for hung; on
# a loaded machine the program may well take longer.
Atspi.set_timeout(10000, 30000)


class DriveError(Exception):
    """A window or control that is not there, or a wait that ran out."""


def wait_until(condition, what, seconds=DEFAULT_SECONDS):
    """Calls condition until it returns a true value, and returns that; past
    the deadline, raises DriveError saying what it waited for."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise DriveError(f"gave up after {seconds} s waiting for {what}")
        time.sleep(POLL_SECONDS)


def xdotool(*args):
    """Real X input: xdotool without --window sends through XTEST, as a
    keyboard and a mouse do."""
    result = subprocess.run(["xdotool", *args], capture_output=True, text=True)
    if result.returncode != 0:
        raise DriveError(f"xdotool {' '.join(args)} failed: {result.stderr.strip()}")
    return result.stdout


def _frames(title):
    """The top-level windows of that title, or all with None."""
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        for frame in app:
            if frame is not None and (title is None or frame.name == title):
                yield frame


def window_data():
    """The window as the build's window.json, named by
    BALLISTICS_WINDOW_DATA, describes it."""
    path = os.environ.get("BALLISTICS_WINDOW_DATA")
    if not path:
        raise DriveError("BALLISTICS_WINDOW_DATA names no window.json")
    try:
        return WindowData(path)
    except DataError as error:
        raise DriveError(str(error)) from None


def wait_for_window(title=None, seconds=60):
    """The top-level window of that title (the program's when None), once
    AT-SPI shows it."""
    title = title or os.environ.get("BALLISTICS_TITLE") or window_data().title

    def found():
        return next(_frames(title), None)

    try:
        return Window(wait_until(found, f'the window "{title}" over AT-SPI', seconds), title)
    except DriveError as error:
        shown = [f'"{frame.name}"' for frame in _frames(None)]
        raise DriveError(f"{error}; the windows there: {', '.join(shown) or 'none'}") from None


def _shown(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_SHOWING) or states.contains(pyatspi.STATE_VISIBLE)


class Window:
    """The program's window as AT-SPI shows it."""

    def __init__(self, frame, title):
        self.frame = frame
        self.title = title
        self._x_window = None
        self._controls = None
        frame.get_application().set_cache_mask(CACHED)
        frame.clear_cache()

    def controls(self):
        """Every shown control of the window, in the order of the accessible
        tree; read once, as the window never adds or removes one."""
        if self._controls is not None:
            return self._controls
        out = []

        def walk(node):
            for child in node:
                if child is None:
                    continue
                if _shown(child):
                    out.append(Control(self, child))
                walk(child)

        walk(self.frame)
        self._controls = out
        return out

    def find(self, name):
        """The shown control of that accessible name, a field or button
        before a caption of the same words; DriveError naming it if the
        window has none."""
        named = [control for control in self.controls() if control.name == name]
        named.sort(key=lambda control: control.role == "label")
        if named:
            return named[0]
        present = [f'"{control.name}"' for control in self.controls() if control.name and control.role != "label"]
        raise DriveError(f'the window has no control named "{name}"; '
                         f"its fields, buttons and canvas are named {', '.join(present)}")

    def focused(self):
        """The control that holds the keyboard focus, or None."""
        for control in self.controls():
            if control.accessible.getState().contains(pyatspi.STATE_FOCUSED):
                return control
        return None

    def is_active(self):
        return self.frame.getState().contains(pyatspi.STATE_ACTIVE)

    def activate(self):
        """Gives the window the X input focus, as a window manager would on
        a click into it, and waits until the program knows it is active."""
        if self.is_active():
            return
        if self._x_window is None:
            # The one visible X window of this title and of this program.
            pid = str(self.frame.get_application().get_process_id())
            found = xdotool("search", "--onlyvisible", "--all", "--pid", pid, "--name", f"^{self.title}$").split()
            if not found:
                raise DriveError(f'no visible X window "{self.title}" of process {pid}')
            self._x_window = found[0]
        xdotool("windowfocus", "--sync", self._x_window)
        wait_until(self.is_active, f'the window "{self.title}" to become active')

    def describe_focus(self):
        """Where the focus is, as the program and the X server see it."""
        control = self.focused()
        where = f'"{control.name}"' if control else "no control"
        active = "active" if self.is_active() else "not active"
        x_focus = subprocess.run(["xdotool", "getwindowfocus", "-f"], capture_output=True, text=True).stdout.strip()
        return f"the focus is in {where}, the window is {active}, X gives the input focus to window {x_focus}"

    def key(self, *keys):
        """Presses the keys, each with its modifiers (ctrl+a), in the window."""
        self.activate()
        xdotool("key", "--delay", "20", *keys)

    def tab(self):
        """Moves the focus to the next control by a press of Tab, and waits
        until the focus has moved."""
        before = self.focused()
        before_name = before.name if before else None
        self.key("Tab")

        def moved():
            now = self.focused()
            return now is not None and (before is None or now.accessible != before.accessible)

        try:
            wait_until(moved, f'the focus to leave "{before_name}" after Tab')
        except DriveError as error:
            raise DriveError(f"{error}; {self.describe_focus()}") from None

    def move_pointer_away(self):
        """Puts the pointer outside the window, so that no control shows the
        look of one under the mouse."""
        x, y, width, height = _extents(self.frame)
        screen_width, screen_height = (int(v) for v in xdotool("getdisplaygeometry").split())
        if x + width < screen_width and y + height < screen_height:
            xdotool("mousemove", "--sync", str(screen_width - 1), str(screen_height - 1))
        elif x > 0:
            xdotool("mousemove", "--sync", "0", str(screen_height - 1))
        else:
            raise DriveError(f'the window "{self.title}" covers the whole screen')


def _desktop_scale():
    try:
        return float(os.environ.get("BALLISTICS_DESKTOP_SCALE") or 1)
    except ValueError:
        raise DriveError("BALLISTICS_DESKTOP_SCALE is not a number") from None


def _extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    scale = _desktop_scale()

    # Each rounded on its own, half away from zero, as Qt maps a logical
    # rectangle to the screen's pixels.
    def scaled(value):
        return math.floor(value * scale + 0.5)

    return scaled(box.x), scaled(box.y), scaled(box.width), scaled(box.height)


def _intersected(one, other):
    left, top = max(one[0], other[0]), max(one[1], other[1])
    right = min(one[0] + one[2], other[0] + other[2])
    bottom = min(one[1] + one[3], other[1] + other[3])
    return left, top, max(0, right - left), max(0, bottom - top)


class Control:
    """One control of the window, known by its accessible name."""

    def __init__(self, window, accessible):
        self.window = window
        self.accessible = accessible
        self.name = accessible.name
        self.role = accessible.getRoleName()

    def extents(self):
        """Left, top, width and height on the screen."""
        return _extents(self.accessible)

    def seen(self):
        """Left, top, width and height on the screen of all of the control
        that the window's client area, frm1, holds; and of the view that
        shows frm1, inside the window's scroll bars."""
        form = self.accessible.parent
        view = form.parent
        return _intersected(self.extents(), _extents(form)), _extents(view)

    def middle(self):
        x, y, width, height = self.extents()
        if width <= 0 or height <= 0:
            raise DriveError(f'"{self.name}" has no area on the screen ({width} x {height})')
        return x + width // 2, y + height // 2

    def is_focused(self):
        return self.accessible.getState().contains(pyatspi.STATE_FOCUSED)

    def focusable(self):
        return self.accessible.getState().contains(pyatspi.STATE_FOCUSABLE)

    def click(self):
        """A click of the left button into the middle of the control; a
        control that takes the focus has it afterwards."""
        self.window.activate()
        x, y = self.middle()
        xdotool("mousemove", "--sync", str(x), str(y), "click", "1")
        if self.focusable():
            try:
                wait_until(self.is_focused, f'"{self.name}" to take the focus after a click at {x}, {y}')
            except DriveError as error:
                raise DriveError(f"{error}; {self.window.describe_focus()}") from None

    def focus(self):
        """Presses Tab until this control has the focus; at most once round
        every control of the window."""
        self.window.activate()
        for _ in range(len(self.window.controls()) + 1):
            if self.is_focused():
                return
            self.window.tab()
        raise DriveError(f'Tab never brings the focus to "{self.name}"')

    def type(self, text):
        """Replaces the focused field's text by typing it, and waits until
        the field reads it."""
        if not self.is_focused():
            raise DriveError(f'"{self.name}" does not have the keyboard focus')
        self.window.key("ctrl+a", "BackSpace")
        if text:
            xdotool("type", "--delay", "20", text)
        try:
            wait_until(lambda: self.text() == text, f'"{self.name}" to read "{text}" after typing')
        except DriveError as error:
            raise DriveError(f'{error}; it reads "{self.text()}"') from None

    def fill(self, text):
        """Clicks into the field and types the text."""
        self.click()
        self.type(text)

    def enter(self, text):
        """Moves to the field with Tab and types the text."""
        self.focus()
        self.type(text)

    def press(self):
        """Moves to the button with Tab and presses Space, as a keyboard user
        does."""
        self.focus()
        self.window.key("space")

    def text(self):
        """The control's text, as AT-SPI reads it."""
        try:
            text = self.accessible.queryText()
        except NotImplementedError:
            raise DriveError(f'"{self.name}" ({self.role}) has no text to read') from None
        return text.getText(0, -1)

    def wait_text(self, expected=None, seconds=DEFAULT_SECONDS):
        """Waits until the control reads the expected text, or any text at
        all, and returns it."""
        if expected is None:
            return wait_until(self.text, f'"{self.name}" to show a text', seconds)
        try:
            wait_until(lambda: self.text() == expected, f'"{self.name}" to read "{expected}"', seconds)
        except DriveError as error:
            raise DriveError(f'{error}; it reads "{self.text()}"') from None
        return expected

    def copy(self):
        """Clicks into the field, selects its text and copies it with the
        keys a user presses, and returns what the clipboard then holds."""
        # An empty clipboard first: the copy is known by the text arriving.
        subprocess.run(["xclip", "-selection", "clipboard", "-i", "/dev/null"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        self.click()
        self.window.key("ctrl+a", "ctrl+c")

        def pasted():
            result = subprocess.run(["xclip", "-selection", "clipboard", "-o"],
                                    capture_output=True, text=True)
            return result.stdout if result.returncode == 0 else ""

        return wait_until(pasted, f'the text of "{self.name}" on the clipboard')


def _focused_name(window):
    window.activate()
    control = window.focused()
    return control.name if control else ""


def _main(argv):
    steps = {
        "wait": (0, lambda w: None),
        "names": (0, lambda w: "\n".join(f"{c.role}: {c.name}" for c in w.controls())),
        "focused": (0, _focused_name),
        "fill": (2, lambda w, name, text: w.find(name).fill(text)),
        "enter": (2, lambda w, name, text: w.find(name).enter(text)),
        "click": (1, lambda w, name: w.find(name).click()),
        "press": (1, lambda w, name: w.find(name).press()),
        "text": (1, lambda w, name: w.find(name).text()),
        "extents": (1, lambda w, name: " ".join(str(v) for v in w.find(name).extents())),
        "focus": (1, lambda w, name: w.find(name).focus()),
        "seen": (1, lambda w, name: " ".join(str(v) for box in w.find(name).seen() for v in box)),
        "key": (1, lambda w, *keys: w.key(*keys)),
        "wait-text": (1, lambda w, name, text=None: w.find(name).wait_text(text)),
        "copy": (1, lambda w, name: w.find(name).copy()),
        "away": (0, lambda w: w.move_pointer_away()),
    }
    if not argv or argv[0] not in steps:
        print(__doc__, file=sys.stderr)
        return 2
    count, step = steps[argv[0]]
    args = argv[1:]
    if len(args) < count or (len(args) > count + (argv[0] == "wait-text") and argv[0] != "key"):
        print(f"{argv[0]}: {count} argument(s) expected", file=sys.stderr)
        return 2
    try:
        out = step(wait_for_window(), *args)
    except DriveError as error:
        print(error, file=sys.stderr)
        return 1
    except GLib.Error as error:
        print(f"AT-SPI: {error.message}", file=sys.stderr)
        return 1
    if out is not None:
        print(out)
    return 0


if __name__ == "__main__":
    sys.exit(_main(sys.argv[1:]))
