#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# What the Orca screen reader says while the real window is used by
# keyboard and mouse: a virtual X display, a private session bus with the
# accessibility bus on it, a home of the test's own for Orca's settings,
# the program, and orca_speech.py, which starts Orca and drives the window.
# Orca ends every other Orca of the same user when it starts: never run
# two of these at once.
# Usage: orca_speech.sh PROGRAM
set -euo pipefail
# The window, its names and what Orca says are Cyrillic.
export LC_ALL=C.UTF-8
program=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../scripts/displays.sh"
. "$here/../scripts/env.sh"

need_tools Xvfb xdotool dbus-daemon dbus-send orca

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

/usr/bin/python3 -B "$here/orca_speech.py" "$work" || fail "what Orca said was not what the window shows"
