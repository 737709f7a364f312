# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs Orca's own start script with its --debug-file written through,
under a process name of its own.

Orca opens its debug file with Python's default buffering, so a phrase it
says reaches the file only when a later burst of output fills the buffer:
read as it comes, it looks like a phrase said one press late. Here the
file is made line-buffered as Orca opens it, so each line is in the file
as soon as Orca has written it.

Orca's start script names its process "orca" and looks for the user's
other Orcas by that name (pgrep -u UID -x orca), to end them on --replace
and to refuse to start beside them. Once named, this one is renamed
"ballistics-orca": in its own PID namespace it sees no other Orca anyway,
and an Orca the user starts meanwhile neither refuses to start beside it
nor ends it. Everything else is Orca's start script as installed.

Run with Debian's /usr/bin/python3, which has Orca's modules.
Usage: orca_flushed.py [ORCA-OPTION...]
"""
import runpy
import shutil
import sys
import threading
import time
import types

from orca import debug


class _LineBuffered(types.ModuleType):
    """The debug module, whose debugFile is line-buffered once set."""

    def __setattr__(self, name, value):
        if name == "debugFile" and value is not None:
            value.reconfigure(line_buffering=True)
        super().__setattr__(name, value)


def _rename(named, own):
    """Renames the process once Orca's start script has named it. The
    process's name is its main thread's, which any of its threads may
    write."""
    with open("/proc/self/comm", "r+") as comm:
        while comm.read().strip() != named:
            time.sleep(0.01)
            comm.seek(0)
        comm.seek(0)
        comm.write(own)


def main():
    threading.Thread(target=_rename, args=("orca", "ballistics-orca"), daemon=True).start()
    start = shutil.which("orca")
    if not start:
        print("orca_flushed.py: no orca on PATH", file=sys.stderr)
        return 1
    debug.__class__ = _LineBuffered
    sys.argv = [start] + sys.argv[1:]
    runpy.run_path(start, run_name="__main__")
    return 0


if __name__ == "__main__":
    sys.exit(main())
