# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Keys typed while Orca answers late all reach the field.

Qt's AT-SPI bridge holds each key event until the accessibility registry
says whether a screen reader took it, for at most 100 ms; an Orca that
answers late (a loaded machine, Orca busy logging) makes every one of
those calls time out, and Qt then hands the held keys on itself. Here
Orca is stopped outright (SIGSTOP, in the test's own PID namespace) for
a while as digits are typed into a field at 80 ms and at 20 ms a key,
and let go: the field must read every digit, in its order.

Usage: orca_keys.py SCRATCH-FOLDER (with DISPLAY and the session bus of
orca_speech.sh)
"""
import os
import signal
import subprocess
import sys
import time

from atspi_window import DriveError, wait_for_window, wait_until
from orca_speech import Listener, Orca

DIGITS = "1234567890" * 2


def main(work):
    orca = Orca(work)
    failures = 0
    try:
        mark = orca.mark()
        orca.wait_for(mark, lambda p: p.startswith("Screen reader on"), "Orca to start")
        window = wait_for_window()
        window.activate()
        listener = Listener(window, orca)
        field = window.find("S, м")
        listener.tab_to(field)
        for stall in (0, 0.5, 2):
            for delay in (80, 20):
                window.key("ctrl+a", "BackSpace")
                listener.settle()
                if stall:
                    os.kill(orca.process.pid, signal.SIGSTOP)
                typing = subprocess.Popen(["xdotool", "type", "--delay", str(delay), DIGITS])
                if stall:
                    time.sleep(stall)
                    os.kill(orca.process.pid, signal.SIGCONT)
                typing.wait()
                listener.settle()
                try:
                    wait_until(lambda: field.text() == DIGITS, "the field to read every digit", 10)
                except DriveError:
                    pass
                got = field.text()
                print(f"Orca stopped {stall} s, {delay} ms a key: the field reads {got!r}")
                if got != DIGITS:
                    print(f"FAILED: {len(DIGITS)} digits typed, the field reads {got!r}")
                    failures += 1
    except DriveError as error:
        print(error)
        return 1
    finally:
        orca.stop()
    if failures:
        return 1
    print("every digit typed while Orca answered late reached the field")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
