#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The map of the platforms held to the code: the table of the section
"Platforms" in docs/architecture.md must name the concerns of the table in
platform/CMakeLists.txt, in its order, each with the file every platform
builds and the library it goes into; every file the table names must be
in platform/, and every file there named by it; and no file outside
platform/ may test the platform in the preprocessor, as the section says.

Usage: platform_map.py SOURCE-DIR"""
import re
import sys
from pathlib import Path

PLATFORMS = ("linux", "windows", "wasm")
# The preprocessor's names of platforms, operating systems, object formats
# and instruction sets: a test of any of them is a test of the platform.
PLATFORM_MACROS = re.compile(
    r"\b(_WIN32|_WIN64|__MINGW32__|__MINGW64__|_MSC_VER|__linux__|__linux|__unix__|"
    r"__APPLE__|__EMSCRIPTEN__|__wasm__|__wasm32__|__ELF__|__x86_64__|__i386__|"
    r"__aarch64__|__arm__|Q_OS_\w+|Q_PROCESSOR_\w+)\b")
SOURCE_FOLDERS = ("texts", "model", "numbers", "plot", "ui", "app", "tests", "bench", "fuzz")


def cmake_table(text):
    """The platform table's rows: concern -> its three cells."""
    body = re.search(r"set\(platform_table\n(.*?)\n\)", text, re.S)
    if not body:
        raise SystemExit("platform/CMakeLists.txt: no set(platform_table ...)")
    rows = {}
    for line in body.group(1).splitlines():
        words = line.split("#", 1)[0].split()
        if not words:
            continue
        if len(words) != 4:
            raise SystemExit("platform/CMakeLists.txt: a row of the table is not four words: %r"
                             % line)
        rows[words[0]] = tuple(words[1:])
    return rows


def cmake_libraries(text):
    """Each concern's library, from the ballistics_platform_sources calls."""
    libraries = {}
    for target, concerns in re.findall(r"ballistics_platform_sources\((\w+)\s([^)]*)\)", text):
        if target == "target":
            continue
        for concern in concerns.split():
            libraries[concern] = target
    return libraries


def doc_table(text):
    """The rows of the architecture's table under "## Platforms":
    concern -> (library, three cells)."""
    section = re.search(r"^## Platforms\n(.*?)(?=^## )", text, re.S | re.M)
    if not section:
        raise SystemExit("docs/architecture.md: no section \"Platforms\"")
    rows = {}
    for line in section.group(1).splitlines():
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if not line.startswith("| `") or len(cells) < 6:
            continue
        rows[cells[0].strip("`")] = (cells[1].strip("`"), tuple(cells[2:5]))
    return rows


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    root = Path(argv[1])
    cmake = (root / "platform" / "CMakeLists.txt").read_text(encoding="utf-8")
    table = cmake_table(cmake)
    libraries = cmake_libraries(cmake)
    documented = doc_table((root / "docs" / "architecture.md").read_text(encoding="utf-8"))
    problems = []

    if list(documented) != list(table):
        problems.append("docs/architecture.md lists the concerns %s; platform/CMakeLists.txt %s"
                        % (", ".join(documented), ", ".join(table)))
    for concern, cells in table.items():
        if concern not in libraries:
            problems.append("the concern %s goes into no library" % concern)
        if concern in documented and documented[concern] != (libraries.get(concern), cells):
            problems.append("docs/architecture.md says %s is %s, built from %s; the table: %s, %s"
                            % (concern, documented[concern][0],
                               " ".join(documented[concern][1]), libraries.get(concern),
                               " ".join(cells)))

    named = set()
    for concern, cells in table.items():
        named.add(concern + ".h")
        for platform, cell in zip(PLATFORMS, cells):
            name = concern + (".cpp" if cell == "generic" else "_%s.cpp" % cell)
            named.add(name)
            if not (root / "platform" / name).is_file():
                problems.append("the table builds platform/%s on %s: there is none"
                                % (name, platform))
    for path in sorted((root / "platform").glob("*")):
        if path.suffix in (".cpp", ".h") and path.name not in named:
            problems.append("platform/%s is named by no row of the table" % path.name)

    for folder in SOURCE_FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h") or not path.is_file():
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                if re.match(r"\s*#\s*(if|elif)", line) and PLATFORM_MACROS.search(line):
                    problems.append("%s:%d tests the platform: %s"
                                    % (path.relative_to(root), number, line.strip()))

    for problem in problems:
        print(problem)
    if problems:
        return 1
    print("docs/architecture.md's %d concerns are platform/CMakeLists.txt's, their files there, "
          "and no file outside platform/ tests the platform" % len(table))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
