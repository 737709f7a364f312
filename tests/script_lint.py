#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Every script of the tree, checked by its language's linter:
  shell       shellcheck, its warnings and errors, the files each script
              sources followed from the script's folder (*.sh, and the
              files whose first line starts sh or bash)
  python      pyflakes (*.py, and the files whose first line starts python)
  javascript  Debian's eslint with eslint.yml beside this script (*.js,
              *.mjs, and the templates *.js.in with a number in place of
              each @VARIABLE@, which stands wherever a value or a text does)
Usage: script_lint.py shell|python|javascript SOURCE-DIR"""

import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

from licence_lines import tree_files

here = Path(__file__).resolve().parent


def first_line(path):
    with open(path, "rb") as f:
        return f.readline().decode("utf-8", "replace")


def scripts(root, language):
    chosen = []
    for name in tree_files(root):
        path = root / name
        shebang = first_line(path) if os.access(path, os.X_OK) else ""
        if language == "shell":
            ours = name.endswith(".sh") or re.match(r"#!\S*(/env )?\S*\b(ba)?sh\b", shebang)
        elif language == "python":
            ours = name.endswith(".py") or re.match(r"#!.*\bpython3?\b", shebang)
        else:
            ours = re.search(r"\.(js|mjs|js\.in)$", name)
        if ours:
            chosen.append(name)
    return sorted(chosen)


def main():
    language, root = sys.argv[1], Path(sys.argv[2]).resolve()
    files = scripts(root, language)
    if not files:
        print(f"FAIL: no {language} file found in {root}")
        return 1
    print(f"{len(files)} {language} files")
    if language == "shell":
        return subprocess.run(["shellcheck", "--external-sources", "--source-path=SCRIPTDIR",
                               "--severity=warning", *files], cwd=root).returncode
    if language == "python":
        return subprocess.run(["pyflakes3", *files], cwd=root).returncode
    # A copy of each, under its own name in a scratch folder, which eslint
    # runs in: the templates with their values.
    with tempfile.TemporaryDirectory() as scratch:
        for name in files:
            text = (root / name).read_text()
            if name.endswith(".in"):
                text = re.sub(r"@[A-Za-z_][A-Za-z0-9_]*@", "0", text)
            copy = Path(scratch) / name
            copy.parent.mkdir(parents=True, exist_ok=True)
            copy.write_text(text)
        # Debian's eslint finds its modules in /usr/share/nodejs, where
        # Debian's node looks and other builds of node do not.
        environment = dict(os.environ, NODE_PATH="/usr/share/nodejs")
        run = subprocess.run(["eslint", "--no-eslintrc", "--config", str(here / "eslint.yml"),
                              "--max-warnings", "0", *files],
                             cwd=scratch, env=environment, capture_output=True, text=True)
        print((run.stdout + run.stderr).replace(scratch + os.sep, ""), end="")
        return run.returncode

if __name__ == "__main__":
    sys.exit(main())
