#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# What the Orca screen reader says while the real window is used by
# keyboard and mouse: a virtual X display, a private session bus with the
# accessibility bus on it, a home of the test's own for Orca's settings,
# the program, and orca_speech.py, which starts Orca and drives the window.
# Orca's start script ends every other Orca of the same user when it
# starts with --replace (pgrep -u UID -x orca, then SIGKILL): the test
# runs in a PID namespace of its own, with its own /proc, where the only
# Orca is the test's, and where everything it started ends with it. Where
# the machine cannot make one, the test is skipped (status 77), never run
# beside the user's own Orca. SCRIPT is another driver in its place, with
# the same Orca: orca_keys.py. The window's title and names come from the
# build's window.json.
# Usage: orca_speech.sh PROGRAM WINDOW.json [SCRIPT]
set -euo pipefail
# The window, its names and what Orca says are Cyrillic.
export LC_ALL=C.UTF-8
program=$1 script=${3:-orca_speech.py}
export BALLISTICS_WINDOW_DATA=$2
here=$(cd "$(dirname "$0")" && pwd)

. "$here/../scripts/displays.sh"
alone_with_orca "$0" "$@"

new_scratch
fail() {
    echo "$1"
    for log in app xvfb dbus; do
        echo "-- $log.log:"
        tail -n 40 "$work/$log.log" 2>/dev/null || true
    done
    exit 1
}

# Orca keeps its settings, and GSettings its keys, in the scratch home.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
    XDG_CACHE_HOME=$work/home/.cache
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
start_xvfb "$work" || fail "no X display"
start_session_bus "$work" || fail "no session bus with the accessibility bus"
"$program" 2>"$work/app.log" &

/usr/bin/python3 -B "$here/$script" "$work" || fail "$script: what Orca said or what the window read was not right"
