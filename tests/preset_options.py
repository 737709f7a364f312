#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""How a build preset of CMakePresets.json configures and builds, for a
scratch build made as the preset makes it: its configure preset's cache
variables and toolchain file as -D options, one a line (the toolchain
file's $env{NAME} filled in from this environment), then the build
preset's targets on the last line, "all" where it names none.

Usage: preset_options.py CMakePresets.json BUILD-PRESET"""

import json
import os
import re
import sys


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    with open(argv[1], encoding="utf-8") as f:
        presets = json.load(f)
    build = next(p for p in presets["buildPresets"] if p["name"] == argv[2])
    configure = next(p for p in presets["configurePresets"] if p["name"] == build["configurePreset"])
    for key, value in configure.get("cacheVariables", {}).items():
        print(f"-D{key}={value}")
    if "toolchainFile" in configure:
        toolchain = re.sub(r"\$env\{(\w+)\}", lambda m: os.environ.get(m.group(1), ""),
                           configure["toolchainFile"])
        print(f"-DCMAKE_TOOLCHAIN_FILE={toolchain}")
    generator = configure.get("generator")
    if generator:
        print(f"-G{generator}")
    print(" ".join(build.get("targets", ["all"])))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
