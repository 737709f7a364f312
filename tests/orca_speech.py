# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Listens to Orca while the real window is used as a pupil who cannot see
it uses it: the inputs typed, each button pressed by keyboard (Space) and by
a click, the focus moved on to the canvas, back to the button and to the
canvas again. What Orca says up to each sentence, and of the canvas as
the focus comes to it, is printed.

Orca needs no speech server to say what it would say: its debug log has
every phrase as a line "SPEECH OUTPUT: '...'". Orca is started through
orca_flushed.py, which has the log written through line by line, and the
log is read as it grows, so each phrase is read as soon as it is said,
never with a later press's output. Orca handles the program's events in
their order, so once it has spoken of a later one, it has said all it
will of those before.

Checked for every press: Orca says the command's sentence once, in the
texts the fields show, and nothing more of it when the focus comes back
to the button; the canvas, when it gets the focus, is read with the
description of its new picture. Then a lesson's presses: every command
after every other and after itself, by Space with the focus already on
the button and by a click, with the same values and with changed ones;
each press is heard once with its own sentence, and no sentence of
another press is heard in its time.

The controls are known by their names in the build's window.json, the
inputs typed are those of the examples in tests/data/examples.json.

Usage: orca_speech.py SCRATCH-FOLDER (with DISPLAY, the session bus and
BALLISTICS_WINDOW_DATA of orca_speech.sh)
"""
import os
import re
import subprocess
import sys
import threading
import time

from atspi_window import DriveError, wait_for_window, wait_until, window_data
from scriptdata import DataError, examples

# Orca 43 writes "SPEECH OUTPUT: 'text'{voice}", Orca 48 "... 'text' {voice}".
PHRASE = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{[^{}]*\})?\s*$")

# Orca 48 keeps what it has said of an object for up to 2 s and then
# forgets it all at once, saying so in its log; Orca 43 keeps nothing.
FORGOTTEN = b"GENERATOR: Clearing cache."

# Orca's web script at times takes a text box for the focus without a
# word: where it handles the box's caret event before its focus event has
# come (Chromium tells the caret's move first, always), or where the page
# moves the box in its document and Orca looks for the focus again by
# itself (Firefox). When the focus event comes, Orca has nothing new to
# say. It happens on a loaded machine, and no page can order it away; the
# log tells it.
TAKEN = re.compile(r"FOCUS MANAGER: Changing locus of focus from .* to \[[a-z ]+: '([^']*)'\]\. Notify: False")

# On a loaded machine Orca, logging every event, can fall well behind.
SECONDS = 90

THROW_FRAME = "Оси броска: от 0 до 40 м вдаль, от -5 до 10 м в высоту."
POINT_FRAME = "Оси точки: от 0 до 40 м вдаль, от -1 до 14 м в высоту."
NONE = "нет значения"


class Orca:
    """Orca on the session bus, its phrases collected as it says them."""

    def __init__(self, work):
        self._phrases = []
        self._forgotten = 0
        # The boxes taken for the focus silently, each with the number of
        # phrases said before.
        self._taken = []
        self._lock = threading.Lock()
        prefs = os.path.join(work, "orca")
        os.makedirs(prefs, exist_ok=True)
        # No speech server is started: the phrases are logged all the same.
        env = dict(os.environ, SPEECHD_CMD=os.path.join(work, "no-speech-dispatcher"))
        self._output = open(os.path.join(work, "orca.out"), "wb")
        self._path = os.path.join(work, "orca.log")
        open(self._path, "wb").close()
        here = os.path.dirname(os.path.abspath(__file__))
        self.process = subprocess.Popen(
            ["/usr/bin/python3", "-B", os.path.join(here, "orca_flushed.py"), "--replace",
             "--user-prefs", prefs, "--debug-file", self._path],
            env=env, stdin=subprocess.DEVNULL, stdout=self._output, stderr=subprocess.STDOUT)
        self._stopped = threading.Event()
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        """Follows the log as Orca writes it, a line at a time."""
        pending = b""
        with open(self._path, "rb") as log:
            while True:
                chunk = log.read(65536)
                if not chunk:
                    if self._stopped.is_set():
                        return
                    time.sleep(0.02)
                    continue
                *lines, pending = (pending + chunk).split(b"\n")
                for line in lines:
                    if FORGOTTEN in line:
                        with self._lock:
                            self._forgotten += 1
                    text = line.decode("utf-8", "replace")
                    taken = TAKEN.search(text)
                    if taken:
                        with self._lock:
                            self._taken.append((len(self._phrases), taken.group(1)))
                    match = PHRASE.search(text)
                    if match:
                        with self._lock:
                            self._phrases.append(match.group(1))

    def mark(self):
        """Where the phrases said from now on begin."""
        with self._lock:
            return len(self._phrases)

    def since(self, mark):
        with self._lock:
            return list(self._phrases[mark:])

    def taken_silently(self, mark):
        """The names of the boxes that Orca took for the focus without a
        word since the mark (TAKEN)."""
        with self._lock:
            return [name for at, name in self._taken if at >= mark]

    def wait_for(self, mark, wanted, what):
        """Waits until a phrase said since the mark satisfies wanted."""
        def said():
            if self.process.poll() is not None:
                raise DriveError(f"Orca ended with {self.process.returncode}")
            return any(wanted(phrase) for phrase in self.since(mark))

        try:
            wait_until(said, what, SECONDS)
        except DriveError as error:
            raise DriveError(f"{error}; Orca said: {self.since(mark)}") from None

    def forget(self):
        """Waits until an Orca that keeps what it said of an object has
        forgotten it: back on an object within 2 s of reading it, Orca 48
        says what it said before, not what the object says now."""
        with self._lock:
            before = self._forgotten
        if before:
            wait_until(lambda: self._forgotten > before, "Orca to forget what it said", SECONDS)

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self._stopped.set()
        self._reader.join(10)
        self._output.close()


def spoken(phrase, sentence):
    """Orca 43 puts the role's name before a notification's text (in the C
    locale of the test); Orca 48 says an announcement as it is."""
    return phrase in (sentence, f"notification {sentence}")


def named(name, text, unit):
    return f"{name} {text} {unit}" if text else f"{name} — {NONE}"


def reader(window):
    """The text of a control of the window, known by its name in the
    window's data."""
    data = window_data()
    return lambda control: window.find(data.spoken_name(control)).text()


def throw_sentence(window):
    """What the throw's fields show, in the words of the window."""
    text = reader(window)
    return (f"{named('X max', text('txtX'), 'м')}, {named('Y max', text('Text2'), 'м')}, "
            f"горизонтальная мишень — {text('txtM') or NONE}, "
            f"вертикальная — {text('Text5') or NONE}.")


def point_sentence(window):
    text = reader(window)
    return f"Точка X {text('Text6')} м, Y {text('Text7')} м обведена кружком."


def angles_sentence(window):
    text = reader(window)
    return f"Получившиеся углы {text('Text8')} град и {text('Text9')} град."


class Checks:
    """Checks that go on past a failure: each failed one said at once and
    kept."""

    def __init__(self):
        self.failures = []

    def check(self, condition, message):
        if not condition:
            self.failures.append(message)
            print("FAILED:", message)


class Listener(Checks):
    def __init__(self, window, orca):
        super().__init__()
        self.window = window
        self.orca = orca

    def settle(self):
        """Paces the keys: waits until Orca has echoed a Shift pressed now.
        An Orca that falls far behind the program's events drops those of
        controls without the focus, a notification among them."""
        mark = self.orca.mark()
        self.window.key("shift")
        self.orca.wait_for(mark, lambda p: "shift" in p, "Orca to echo Shift")

    def tab(self, keys="Tab"):
        self.window.key(keys)
        self.settle()

    def tab_to(self, control):
        """Moves the focus to the control by Tab, one press at a time."""
        for _ in range(len(self.window.controls()) + 1):
            if control.is_focused():
                return
            self.tab()
        raise DriveError(f'Tab never brings the focus to "{control.name}"')

    def enter(self, name, text):
        """Tabs to the field, as a pupil who cannot see it does, and types."""
        field = self.window.find(name)
        self.tab_to(field)
        field.type(text)
        self.settle()

    def hear(self, control, wanted, what):
        """Tabs to the control and waits until Orca says what it should;
        returns what Orca said up to that."""
        mark = self.orca.mark()
        self.tab_to(control)
        self.orca.wait_for(mark, wanted, what)
        said = self.orca.since(mark)
        return said[:next(i for i, p in enumerate(said) if wanted(p)) + 1]

    def command(self, button, sentence, picture, from_fields=None):
        """Presses the button by keyboard and then by a click; checks what
        Orca says each time, and what it reads of the canvas."""
        canvas = self.window.find(window_data().spoken_name("pic1"))
        read = lambda p: picture in p  # noqa: E731
        for way in ("keyboard", "click"):
            control = self.window.find(button)
            if way == "keyboard":
                self.tab_to(control)
                mark = self.orca.mark()
                self.window.key("space")
            else:
                mark = self.orca.mark()
                control.click()
            self.orca.wait_for(mark, lambda p: spoken(p, sentence), f'Orca to say "{sentence}"')
            pressed = self.orca.since(mark)
            print(f"-- {button}, pressed by {'Space' if way == 'keyboard' else 'a click'}:")
            for phrase in pressed[:next(i for i, p in enumerate(pressed) if spoken(p, sentence)) + 1]:
                print(f"   '{phrase}'")
            if from_fields:
                shown = from_fields(self.window)
                self.check(shown == sentence, f'the fields say "{shown}", Orca "{sentence}"')
            described = canvas.accessible.description
            self.check(described == picture, f'the canvas is described as "{described}"')
            self.orca.forget()

            # The canvas is read with its new picture as the focus comes to
            # it; back on the button, Orca names the button and says the
            # results no more; and on the canvas once again. Orca handles
            # the program's events in their order, so once it has read the
            # canvas again, it has said all it will of the press.
            reading = self.hear(canvas, read, f'Orca to read the canvas as "{picture}"')
            print("   then, with the focus on the canvas:")
            for phrase in reading[-2:]:
                print(f"   '{phrase}'")
            self.hear(control, lambda p: p.startswith(button), f'Orca to name "{button}"')
            self.hear(canvas, read, "Orca to read the canvas again")
            said = self.orca.since(mark)
            times = sum(spoken(p, sentence) for p in said)
            self.check(times == 1,
                       f'"{sentence}" said {times} times after one {way} press of "{button}"')


# The beginnings of the commands' sentences, after Orca 43's role name.
SENTENCE_STARTS = ("X max ", "Точка X ", "Получившиеся углы ", "При этой скорости ")

# A lesson's presses: every command after every other and after itself
# (CC, CP, PP, PA, AA, AC, CA, AP, PC).
LESSON = ["CmdCalc", "CmdCalc", "Command2", "Command2", "Command1", "Command1", "CmdCalc",
          "Command1", "Command2", "CmdCalc"]

# What each command's sentence says, from the fields once it is pressed.
SENTENCES = {"CmdCalc": throw_sentence, "Command2": point_sentence, "Command1": angles_sentence}


def sentence_like(phrase):
    text = phrase[len("notification "):] if phrase.startswith("notification ") else phrase
    return text.startswith(SENTENCE_STARTS)


# Orca 48 drops an event of a type that one application sent less than
# 0.1 s before (its flood guard): a press that quick after the last
# sentence is heard is said no more. A pupil's next press comes later.
PRESS_PAUSE = 0.3


class Lesson(Listener):
    """Presses as a lesson has them, each judged by what Orca says from the
    press until it echoes a Shift pressed after it: its own sentence once,
    and no other."""

    def press(self, command, way):
        """The button of that name in the window's data pressed."""
        time.sleep(PRESS_PAUSE)
        data = window_data()
        button = data.spoken_name(command)
        control = self.window.find(button)
        if way == "Space":
            if not control.is_focused():
                self.tab_to(control)
            mark = self.orca.mark()
            self.window.key("space")
        else:
            mark = self.orca.mark()
            control.click()
        self.orca.wait_for(mark, sentence_like, f'Orca to say the sentence of "{button}"')
        self.settle()
        sentence = SENTENCES[command](self.window)
        if command == "Command1" and not self.window.find(data.spoken_name("Text8")).text():
            sentence = "При этой скорости в точку не попасть."
        said = [p for p in self.orca.since(mark) if sentence_like(p)]
        print(f"-- {button} by {way}: {said}")
        self.check(said == [said[0]] and spoken(said[0], sentence),
                   f'"{button}" by {way}: Orca said {said} for "{sentence}"')
        return sentence

    def round(self, way):
        """The lesson's presses one way; returns the sentences heard."""
        return [self.press(button, way) for button in LESSON]

    def changed(self, command, name, text, way):
        """A command pressed, a field it reads changed, and pressed again:
        the second sentence is another."""
        before = self.press(command, way)
        self.enter(name, text)
        after = self.press(command, way)
        self.check(before != after, f'"{command}" said "{after}" again after {name} became {text}')


def main(work):
    try:
        data = window_data()
        known = examples(data)
    except (DriveError, DataError) as error:
        print(error)
        return 1
    # The throw's example and the point's, as the window holds both.
    typed = dict(known["throw"].inputs)
    typed.update(known["point"].inputs)
    name = data.spoken_name
    orca = Orca(work)
    try:
        mark = orca.mark()
        orca.wait_for(mark, lambda p: p.startswith("Screen reader on"), "Orca to start")
        window = wait_for_window()
        window.activate()
        listener = Listener(window, orca)
        for control, text in typed.items():
            listener.enter(name(control), text)

        listener.command(
            name("CmdCalc"),
            known["throw"].spoken,
            THROW_FRAME + " Путь броска падает на 40 м, высшая точка 10 м. Горизонтальная мишень"
            " от 35 до 45 м, вертикальная мишень на 20 м, от 5 до 10 м в высоту.",
            throw_sentence)
        listener.command(
            name("Command2"),
            "Точка X 20 м, Y 5 м обведена кружком.",
            POINT_FRAME + " Точка X 20 м, Y 5 м обведена кружком.",
            point_sentence)
        listener.command(
            name("Command1"),
            known["point"].spoken,
            POINT_FRAME + " Два пути броска через точку X 20 м, Y 5 м, под углами 74 град и 29 град;"
            " точка обведена кружком.",
            angles_sentence)

        # Results without a value: no speed for the throw, too little for
        # the point.
        listener.enter(name("txtV0"), "0")
        listener.command(
            name("CmdCalc"),
            f"X max 0 м, Y max 0 м, горизонтальная мишень — Недолет, вертикальная — {NONE}.",
            "Поле пусто.",
            throw_sentence)
        listener.enter(name("txtV0"), "5")
        listener.command(
            name("Command1"),
            "При этой скорости в точку не попасть.",
            POINT_FRAME + " Точка X 20 м, Y 5 м обведена кружком. При этой скорости в точку не"
            " попасть.")
        for control in ("Text8", "Text9"):
            listener.check(window.find(name(control)).text() == "",
                           f'"{name(control)}" still shows an angle')

        lesson = Lesson(window, orca)
        lesson.enter(name("txtV0"), "20")
        by_space = lesson.round("Space")
        # The same presses by a click, with other values.
        lesson.enter(name("txtV0"), "25")
        lesson.enter(name("Text7"), "7.5")
        by_click = lesson.round("click")
        lesson.check(all(a != b for a, b in zip(by_space, by_click)),
                     "a sentence stayed the same with other values")
        # Each command again with the values it reads changed between.
        lesson.changed("CmdCalc", name("txtA"), "30", "Space")
        lesson.changed("Command2", name("Text6"), "12.5", "click")
        lesson.changed("Command1", name("txtV0"), "30", "Space")
        listener.failures += lesson.failures
    except DriveError as error:
        print(error)
        print("-- everything Orca said:")
        for phrase in orca.since(0):
            print(f"   '{phrase}'")
        for name in ("orca.log", "orca.out"):
            print(f"-- the end of {name}:")
            with open(os.path.join(work, name), errors="replace") as output:
                print(output.read()[-6000:])
        return 1
    finally:
        orca.stop()
    if listener.failures:
        print(f"{len(listener.failures)} checks failed")
        return 1
    print("Orca said every result once, as the fields show it")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
