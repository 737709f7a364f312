# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs Orca's own start script with its --debug-file written through.

Orca opens its debug file with Python's default buffering, so a phrase it
says reaches the file only when a later burst of output fills the buffer:
read as it comes, it looks like a phrase said one press late. Here the
file is made line-buffered as Orca opens it, so each line is in the file
as soon as Orca has written it. Everything else is Orca's start script as
installed: its options, its process name "orca", its --replace.

Run with Debian's /usr/bin/python3, which has Orca's modules.
Usage: orca_flushed.py [ORCA-OPTION...]
"""
import runpy
import shutil
import sys
import types

from orca import debug


class _LineBuffered(types.ModuleType):
    """The debug module, whose debugFile is line-buffered once set."""

    def __setattr__(self, name, value):
        if name == "debugFile" and value is not None:
            value.reconfigure(line_buffering=True)
        super().__setattr__(name, value)


def main():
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
