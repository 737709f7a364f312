#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""A test whose tool is missing is a skip that names the tool, never a
failure: every test of the build that lists tools (ctest's own account
of them, run through needs.sh) is run as ctest runs it, once for each
command it lists, on a PATH where that command is not found. It must end
at once with its skip code and name the command.

Usage: tool_skips.py CTEST BUILD-FOLDER"""

import json
import os
import subprocess
import sys
import tempfile


def path_without(tool, path, scratch):
    """PATH with each of its folders that holds TOOL replaced by a folder
    of links to everything else in it."""
    folders = []
    for number, folder in enumerate(path.split(os.pathsep)):
        if not os.path.exists(os.path.join(folder, tool)):
            folders.append(folder)
            continue
        view = os.path.join(scratch, tool, str(number))
        os.makedirs(view)
        for name in os.listdir(folder):
            if name != tool:
                os.symlink(os.path.join(folder, name), os.path.join(view, name))
        folders.append(view)
    return os.pathsep.join(folders)


def main():
    ctest, build = sys.argv[1:3]
    listing = json.loads(subprocess.run([ctest, "--show-only=json-v1"], cwd=build, check=True,
                                        capture_output=True, text=True).stdout)
    failures = []
    checked = 0
    with tempfile.TemporaryDirectory() as scratch:
        views = {}
        for test in listing["tests"]:
            command = test.get("command", [])
            if len(command) < 2 or os.path.basename(command[0]) != "needs.sh":
                continue
            properties = {p["name"]: p["value"] for p in test.get("properties", [])}
            environment = dict(os.environ)
            for setting in properties.get("ENVIRONMENT", []):
                name, _, value = setting.partition("=")
                environment[name] = value
            tools = command[1:command.index("--")]
            for tool in tools:
                # A Python module, or a program given by its path, is not
                # looked for on PATH.
                if tool.startswith("py:") or "/" in tool:
                    continue
                if tool not in views:
                    views[tool] = path_without(tool, os.environ["PATH"], scratch)
                environment["PATH"] = views[tool]
                try:
                    run = subprocess.run(command, cwd=properties.get("WORKING_DIRECTORY", build),
                                         env=environment, capture_output=True, text=True, timeout=30)
                except subprocess.TimeoutExpired:
                    failures.append(f"{test['name']} without {tool}: still running after 30 s")
                    continue
                checked += 1
                skip = properties.get("SKIP_RETURN_CODE")
                if run.returncode != skip or tool not in run.stdout:
                    failures.append(f"{test['name']} without {tool}: status {run.returncode} "
                                    f"(its skip code: {skip}), said: {run.stdout.strip()}")
    for failure in failures:
        print("FAIL: " + failure)
    print(f"{checked} runs of tests without one of their tools, {len(failures)} not a skip")
    if not checked:
        print("FAIL: no test lists a tool")
    return 1 if failures or not checked else 0


if __name__ == "__main__":
    sys.exit(main())
