#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program, which has no console of its own, started from a
# console as a user types it there ("start /wait" in cmd, on a terminal):
# --help, --version and an unknown option write to that console, the
# Russian of --help included, and the status is the program's.
# RUNNER is the command that starts a Windows program under Wine
# (tests/wine/run.sh with its arguments); the window's title, which --help
# names, is the build's window.json's.
# Usage: console.sh WINDOW.json PROGRAM RUNNER...
set -uo pipefail
# Wine writes a console's text to the terminal in the terminal's own
# encoding: a UTF-8 one, as users' are, shows the Russian.
export LC_ALL=C.UTF-8
title=$(python3 "$(dirname "$0")/../scriptdata.py" "$1" title) || exit 1
program=$2
run=("${@:3}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# arguments | status | a line the console must show
cases=(
    "--version|0|ballistics "
    "--help|0|\"$title\", where a throw, two targets"
    "--frobnicate|2|ballistics: unknown option '--frobnicate'; see 'ballistics --help'"
)

failed=0
for entry in "${cases[@]}"; do
    IFS='|' read -r arguments status line <<<"$entry"
    # script gives cmd a terminal, and so a console; the program itself is
    # handed none of its streams.
    # start takes a first quoted word for the console's title: the title
    # comes first, empty, so that a program in a folder with a space is
    # the program.
    command=$(printf '%q ' "${run[@]}" cmd /c start "" /wait /unix "$program" $arguments)
    env -u DISPLAY script -qec "$command" /dev/null >"$work/out" 2>&1
    got=$?
    # The console's cursor and colour sequences, and CR, are not text.
    sed 's/\x1b\[[0-9;?]*[a-zA-Z]//g' "$work/out" | tr -d '\r' >"$work/text"
    echo "ballistics $arguments: status $got, $(grep -c . "$work/text") lines on the console"
    if [ "$got" -ne "$status" ] || ! grep -qF -- "$line" "$work/text"; then
        echo "  expected status $status and the line: $line"
        cat "$work/text"
        failed=1
    fi
done
exit $failed
