#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The program natively on Wayland, under weston's headless compositor: it
# starts without a word on stderr, names its window and its app id (the
# desktop entry's name), and stays up. The title is read over AT-SPI, as a
# screen reader reads it; the compositor's own list of the surfaces it
# shows gives the app id. Then the Throw's window test and the scaling
# test run on that compositor, the latter on an output of scale 2. The
# title is the build's window.json's.
# Usage: wayland_smoke.sh PROGRAM DESKTOP-FILE THROW-TEST HIDPI-TEST WINDOW.json
set -euo pipefail
export LC_ALL=C.UTF-8
program=$1 desktop=$2 throw_test=$3 hidpi_test=$4
export BALLISTICS_WINDOW_DATA=$5
app_id=$(basename "$desktop" .desktop)
here=$(cd "$(dirname "$0")" && pwd)
title=$(python3 "$here/scriptdata.py" "$BALLISTICS_WINDOW_DATA" title)
. "$here/../scripts/displays.sh"

new_scratch
# On stderr, which a step's output read into a variable leaves alone.
fail() {
    {
        echo "$1"
        echo "-- the program's own output:"
        cat "$work/app.log" 2>/dev/null || true
    } >&2
    exit 1
}

start_weston "$work" 1 || fail "weston did not start"
start_session_bus "$work" || fail "no session bus with the accessibility bus"
"$program" 2>"$work/app.log" &
app_pid=$!

drive() {
    /usr/bin/python3 "$here/atspi_window.py" "$@" 2>"$work/drive.log" || fail "$1: $(cat "$work/drive.log")"
}
# The window of that title, as the accessibility bus shows it.
drive wait
# The compositor shows a top-level surface of this process, under the
# program's title and app id.
shown() {
    weston-debug scene-graph >"$work/scene" 2>"$work/scene.log" || return 1
    grep "xdg_toplevel.*PID $app_pid," "$work/scene" >"$work/view"
}
if ! wait_until 60 "weston to show a top-level window of the program" shown; then
    cat "$work/scene" "$work/scene.log"
    fail "the window was not shown"
fi
cat "$work/view"
grep -F -q "'$title'" "$work/view" || fail "the compositor shows the window under another title"
grep -F -w -q "$app_id" "$work/view" || fail "the app id is not $app_id"
# Still up once shown: it answers a reading of its whole window.
drive names >/dev/null
kill -0 "$app_pid" 2>/dev/null || fail "the program has exited"
[ ! -s "$work/app.log" ] || fail "the program wrote on stderr"
echo "title, app id $app_id, nothing on stderr"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true

# The window tests run as they do elsewhere, without the accessibility
# bridge.
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
# The headless compositor has no seat; Qt 6.4's Wayland text input then
# fails on the keys the tests synthesise, so the tests go without it.
export QT_IM_MODULE=none
# In a sanitizer build, LeakSanitizer would report what Qt's Wayland
# plugin and libwayland leave at exit; the same tests check for leaks of
# the program's own on the offscreen platform.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
"$throw_test"
stop_weston

start_weston "$work" 2 || fail "weston did not start at scale 2"
BALLISTICS_EXPECTED_RATIO=2 "$hidpi_test"
echo "wayland smoke test passed"
