#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Listens to Orca while a pupil who cannot see the page uses it in
Firefox ESR or Chromium from the keyboard alone, with real X keys.
Nothing is clicked: the page takes the focus into the window as it shows,
and Tab goes once round the window's whole Tab order.

Checked: Orca says each field's Russian name as a text box's, and its
explanation, as Tab reaches it; each button by its caption; the canvas
as a picture with its description. Then the throw's example is typed,
field by field in the Tab order, and "Бросок" pressed with Space: Orca
says the example's sentence once, from the page's live region, and reads
the canvas with the new picture when the focus moves on to it.

Orca's phrases are read from its debug log as it writes them (the Orca of
orca_speech.py); the names, explanations and the example come from the
build's window.json and tests/data/examples.json.

Usage: page_orca.py SCRATCH-FOLDER PAGE-FOLDER WINDOW.json firefox|chromium
(with DISPLAY and the session bus of page_orca.sh)"""

import os
import sys

sys.dont_write_bytecode = True
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
sys.path.insert(0, os.path.dirname(here))
from chromium import Browser, ProtocolError, Server  # noqa: E402
from firefox import Firefox, MarionetteError  # noqa: E402
from orca_speech import THROW_FRAME, Checks, Orca  # noqa: E402
from atspi_window import DriveError, wait_for_window, wait_until, xdotool  # noqa: E402
from scriptdata import DataError, Window, examples  # noqa: E402

# Orca 48's words for the roles, in the C locale of the test.
ROLES = {"input": "entry", "output": "entry", "button": "button", "canvas": "image"}
EMPTY = "Поле пусто."


class Pupil(Checks):
    """Real X keys into the browser's window, paced by Orca: each step
    waits until Orca has said what it should of it."""

    def __init__(self, orca, window):
        super().__init__()
        self.orca = orca
        self.window = window
        self.at = window.tab_order[0]

    def settle(self):
        """Waits until Orca has echoed a Shift pressed now: it has said all
        it will of the keys before."""
        mark = self.orca.mark()
        xdotool("key", "shift")
        self.orca.wait_for(mark, echoed, "Orca to echo Shift")

    def heard(self, control, mark):
        """What Orca said of the control since the mark, from the phrase
        that names it with its role on: its name, then its explanation."""
        row = self.window.control(control)
        named = "%s %s" % (self.window.spoken_name(control), ROLES[row["kind"]])
        said = self.orca.since(mark)
        return next((said[i:] for i, p in enumerate(said) if p.startswith(named)), None)

    def go_to(self, control):
        """Tabs to the control, the shorter way round the Tab order, each
        control on the way heard."""
        order = self.window.tab_order
        here, there = order.index(self.at), order.index(control)
        forward, backward = (there - here) % len(order), (here - there) % len(order)
        step, key = (1, "Tab") if forward <= backward else (-1, "shift+Tab")
        for _ in range(min(forward, backward)):
            self.reach(order[(order.index(self.at) + step) % len(order)], key)

    def named(self, control, mark):
        """Waits until Orca names the control since the mark, or takes it
        for the focus without a word (Orca's race, TAKEN);
        whether it named it."""
        name = self.window.spoken_name(control)
        self.orca.wait_for(mark, lambda p: self.heard(control, mark) is not None
                           or name in self.orca.taken_silently(mark), 'Orca to name "%s"' % name)
        if self.heard(control, mark) is not None:
            return True
        print('Orca took "%s" for the focus without a word; the pupil goes away and back' % name)
        return False

    def reach(self, control, key="Tab", mark=None):
        """Presses the key (unless the mark says when the focus came) and
        waits until Orca names the control; returns what it said from
        there on. Where Orca's race leaves the focus unsaid, the pupil
        moves off it and back, as one who heard nothing does."""
        other = {"Tab": "shift+Tab", "shift+Tab": "Tab"}[key]
        order = self.window.tab_order
        away = order[(order.index(control) + (1 if other == "Tab" else -1)) % len(order)]
        for _ in range(3):
            if mark is None:
                mark = self.orca.mark()
                xdotool("key", key)
            if self.named(control, mark):
                break
            mark = self.orca.mark()
            xdotool("key", other)
            self.named(away, mark)
            self.settle()
            mark = None
        else:
            raise DriveError('Orca never named "%s"' % self.window.spoken_name(control))
        self.settle()
        self.at = control
        return [p for p in self.heard(control, mark) if not echoed(p)]


class Page:
    """The page in a browser's window on the test's display."""

    def __init__(self, browser, url):
        if browser == "firefox":
            self.browser = Firefox(1280, 720)
            self.name = "Firefox " + self.browser.version
            self.browser.navigate(url)
            self.frame = "%s — Mozilla Firefox"
        else:
            # Opened as from a link, the focus in the page; no offer to
            # translate the Russian page to get in the way.
            self.browser = Browser(1280, 720, headless=False, extra_flags=[
                "--force-renderer-accessibility", "--window-position=0,0"],
                preferences={"translate": {"enabled": False}}, address=url)
            self.name = self.browser.call("Browser.getVersion", session=False)["product"]
            self.frame = "%s - Chromium"

    def close(self):
        self.browser.close()


def echoed(phrase):
    """Orca's echo of Shift ("shift", "left shift")."""
    return phrase.endswith("shift")


def explained(said, help):
    """Whether Orca said the explanation as the phrase after the name."""
    return len(said) > 1 and said[1].rstrip(".") == help.rstrip(".")


def main(work, page, layout, browser):
    try:
        window = Window(layout)
        throw = examples(window)["throw"]
    except DataError as error:
        print(error)
        return 1
    order = window.tab_order
    orca = Orca(work)
    server = shown = None
    try:
        orca.wait_for(0, lambda p: p.startswith("Screen reader on"), "Orca to start")
        pupil = Pupil(orca, window)
        server = Server(page)
        mark = orca.mark()
        shown = Page(browser, server.url("ballistics.html"))
        print(shown.name)

        # Nothing clicked: the window takes the focus as it shows, and
        # Orca reads the control that has it.
        first = order[0]
        rounds = [(first, pupil.reach(first, "shift+Tab", mark))]
        rounds += [(control, pupil.reach(control)) for control in order[1:] + order[:1]]
        for control, said in rounds:
            row = window.control(control)
            print("%s: %s" % (control, said))
            if row["kind"] in ("input", "output"):
                pupil.check(explained(said, row["help"]),
                            '"%s" was not explained as "%s": Orca said %s'
                            % (window.spoken_name(control), row["help"], said))
            elif row["kind"] == "canvas":
                pupil.check(said[0].endswith(EMPTY), "the empty canvas was read as %s" % said)

        # The example typed as a pupil types it: the fields in the Tab
        # order, each reached by Tab, then the button by the shorter way.
        inputs = sorted(throw.inputs, key=lambda entry: order.index(entry[0]))
        for control, text in inputs:
            pupil.go_to(control)
            xdotool("type", "--delay", "20", text)
            pupil.settle()
        pupil.go_to(throw.command)
        mark = orca.mark()
        xdotool("key", "space")
        orca.wait_for(mark, lambda p: p == throw.spoken, 'Orca to say "%s"' % throw.spoken)
        # The pupil hears the sentence out before moving on to the canvas;
        # the browser hands its accessibility tree a changed description
        # a moment after the rest. Orca handles the page's events in their
        # order: once it has read the canvas the focus moved on to, it has
        # said all it will of the press. The way to the button passed the
        # canvas, and Orca 48 would read it as it was then for a moment.
        canvas = order[(order.index(throw.command) + 1) % len(order)]
        frame = wait_for_window(shown.frame % window.title)
        picture = frame.find(window.spoken_name(canvas)).accessible
        wait_until(lambda: picture.description.startswith(THROW_FRAME),
                   "the browser to describe the canvas's new picture", 30)
        orca.forget()
        read = pupil.reach(canvas)
        said = orca.since(mark)
        print("-- %s, pressed by Space: %s" % (window.spoken_name(throw.command), said))
        times = said.count(throw.spoken)
        pupil.check(times == 1, '"%s" said %d times after one press' % (throw.spoken, times))
        drawn = "%s image %s" % (window.spoken_name(canvas), THROW_FRAME)
        pupil.check(read[0].startswith(drawn),
                    'after the throw the canvas is read as %s, not as "%s..."' % (read, drawn))
    except (DriveError, MarionetteError, ProtocolError, OSError) as error:
        print(error)
        print("-- everything Orca said:")
        for phrase in orca.since(0):
            print("   %r" % phrase)
        if shown:
            print("-- the browser's output:\n" + shown.browser.browser_log())
        return 1
    finally:
        if shown:
            shown.close()
        if server:
            server.stop()
        orca.stop()
    if pupil.failures:
        print("%d checks failed" % len(pupil.failures))
        return 1
    print("Orca read every control of the page's window and said the throw once")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 5 or sys.argv[4] not in ("firefox", "chromium"):
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:5]))
