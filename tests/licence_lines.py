#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every file of the tree states its copyright and licence: the two SPDX
lines near its top, or an entry of REUSE.toml for files that cannot carry
them. Each licence named has its text in LICENSES/.
Usage: licence_lines.py SOURCE-DIR"""
import re
import subprocess
import sys
import tomllib
from pathlib import Path

COPYRIGHT = "SPDX-FileCopyrightText: 2026 The ballistics authors"
LICENCE = re.compile(r"SPDX-License-Identifier: (\S+)")
# The licence texts themselves.
EXEMPT = re.compile(r"^(LICENSE|LICENSES/.*)$")


def tree_files(root):
    """The files of the tree: those git tracks, or all outside the build."""
    try:
        listed = subprocess.run(["git", "-C", str(root), "ls-files", "-z"], check=True,
                                capture_output=True).stdout.decode().split("\0")
        return [name for name in listed if name and (root / name).is_file()]
    except (OSError, subprocess.CalledProcessError):
        return [str(p.relative_to(root)) for p in root.rglob("*")
                if p.is_file() and not re.match(r"(build[^/]*|\.git)/", str(p.relative_to(root)))]


def pattern(glob):
    """A REUSE.toml path: * within a folder, ** across folders."""
    out = ""
    for part in re.split(r"(\*\*|\*|\?)", glob):
        out += {"**": ".*", "*": "[^/]*", "?": "[^/]"}.get(part, re.escape(part))
    return re.compile(out + "$")


def main():
    root = Path(sys.argv[1]).resolve()
    annotations = []
    for entry in tomllib.loads((root / "REUSE.toml").read_text())["annotations"]:
        paths = entry["path"] if isinstance(entry["path"], list) else [entry["path"]]
        annotations.append(([pattern(p) for p in paths], entry["SPDX-FileCopyrightText"],
                            entry["SPDX-License-Identifier"]))

    missing, licences = [], set()
    files = tree_files(root)
    for name in files:
        if EXEMPT.match(name):
            continue
        annotated = [a for a in annotations if any(p.match(name) for p in a[0])]
        if annotated:
            _, copyright, licence = annotated[-1]
            if "SPDX-FileCopyrightText: " + copyright != COPYRIGHT:
                missing.append(f"{name}: REUSE.toml gives another copyright")
            licences.add(licence)
            continue
        head = (root / name).read_bytes()[:1024].decode("utf-8", "replace").splitlines()[:6]
        found = [LICENCE.search(line) for line in head]
        found = [m.group(1) for m in found if m]
        if not any(COPYRIGHT in line for line in head) or not found:
            missing.append(name)
        licences.update(found)

    for licence in sorted(licences):
        if not (root / "LICENSES" / f"{licence}.txt").is_file():
            missing.append(f"LICENSES/{licence}.txt (the text of {licence})")
    for name in missing:
        print("no licence lines:", name)
    print(f"{len(files)} files, licences {', '.join(sorted(licences))}")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
