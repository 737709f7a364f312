#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Each folder of the program is a layer, and what its files include runs
only downwards: the formulas know nothing of the picture, the picture
nothing of the window, the window nothing of the process that shows it.
Every include of the tree's own headers is written from the tree's root
("plot/plotsurface.h"), so that it names the layer it reaches; this checks
both, and that every such header is there.

Usage: include_layers.py SOURCE-DIR
       include_layers.py --self-test   (it finds an upward include, a bare
                                        one and a missing one in a scratch
                                        tree, and passes a sound one)"""
import re
import sys
import tempfile
from pathlib import Path

# What each layer's files may include of the tree, beside their own layer.
LAYERS = {
    "texts": set(),
    "model": set(),
    "plot": {"model"},
    "platform": {"texts", "plot", "model"},
    "numbers": {"platform"},
    "ui": {"texts", "numbers", "platform", "plot", "model"},
    "app": {"texts", "ui", "numbers", "platform", "plot", "model"},
}
# The tests, benchmarks and fuzz targets look at every layer.
ANY = ("tests", "bench", "fuzz")
# Headers the build makes.
GENERATED = {"app/version.h"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def problems(root):
    found = []
    for folder in (*LAYERS, *ANY):
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp") or not path.is_file():
                continue
            name = path.relative_to(root).as_posix()
            for header in INCLUDE.findall(path.read_text(encoding="utf-8")):
                # The moc's output for the file itself.
                if header.endswith(".moc"):
                    continue
                layer = header.split("/")[0]
                if "/" not in header:
                    found.append(f'{name}: "{header}" is not written from the tree\'s root')
                elif header not in GENERATED and not (root / header).is_file():
                    found.append(f'{name}: "{header}" is not in the tree')
                elif folder in LAYERS and layer != folder and layer not in LAYERS[folder]:
                    found.append(f'{name}: "{header}" reaches up from {folder}/ to {layer}/')
    return found


def self_test():
    cases = {
        "sound": ('#include "model/flight.h"\n', 0),
        "upward": ('#include "ui/mainwindow.h"\n', 1),
        "bare": ('#include "flight.h"\n', 1),
        "missing": ('#include "model/nothing.h"\n', 1),
    }
    failures = 0
    for case, (line, expected) in cases.items():
        with tempfile.TemporaryDirectory() as scratch:
            root = Path(scratch)
            for header in ("model/flight.h", "ui/mainwindow.h"):
                (root / header).parent.mkdir(parents=True, exist_ok=True)
                (root / header).write_text("#pragma once\n")
            (root / "model/aiming.cpp").write_text(line)
            found = problems(root)
            if len(found) != expected:
                failures += 1
                print(f"{case}: expected {expected} problem(s), found {found}")
    print("the check tells sound includes from wrong ones" if not failures else "FAILED")
    return 1 if failures else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    found = problems(Path(argv[1]))
    for problem in found:
        print(problem)
    print(f"{len(found)} include(s) out of place" if found else "every include runs downwards")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
