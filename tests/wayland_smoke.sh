#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The program natively on Wayland, under weston's headless compositor: it
# starts without a word on stderr, names its window and its app id (the
# desktop entry's name), and stays up. Then the Throw's window test and the
# scaling test run on that compositor, the latter on an output of scale 2.
# Usage: wayland_smoke.sh PROGRAM DESKTOP-FILE THROW-TEST HIDPI-TEST
set -euo pipefail
export LC_ALL=C.UTF-8
program=$1 desktop=$2 throw_test=$3 hidpi_test=$4
title="Компьютерная модель баллистического движения"
app_id=$(basename "$desktop" .desktop)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../scripts/displays.sh"

command -v weston >/dev/null || { echo "missing weston"; exit 1; }
new_scratch
fail() {
    echo "$1"
    echo "-- the program's own output:"
    grep -v -E '^\[ *[0-9]+\.[0-9]+\] ' "$work/app.log" 2>/dev/null || true
    exit 1
}

start_weston "$work" 1 || fail "weston did not start"
# The protocol log on stderr shows what the window tells the compositor;
# every other line on stderr would be the program's own.
WAYLAND_DEBUG=client "$program" 2>"$work/app.log" &
app_pid=$!
# The window is on screen once a buffer has been attached and committed.
shown() { grep -q 'wl_surface[@#][0-9]*\.attach' "$work/app.log" && grep -q 'set_app_id' "$work/app.log"; }
wait_until 60 "the window to be shown" shown || fail "the window was not shown"
sleep 1
kill -0 "$app_pid" 2>/dev/null || fail "the program has exited"

grep -F -q "set_title(\"$title\")" "$work/app.log" || fail "the title was not set"
grep -F -q "set_app_id(\"$app_id\")" "$work/app.log" || fail "the app id is not $app_id"
own=$(grep -v -E '^\[ *[0-9]+\.[0-9]+\] ' "$work/app.log" || true)
[ -z "$own" ] || fail "the program wrote on stderr"
echo "title, app id $app_id, nothing on stderr"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true

# The headless compositor has no seat; Qt 6.4's Wayland text input then
# fails on the keys the tests synthesise, so the tests go without it.
export QT_IM_MODULE=none
# In a sanitizer build, LeakSanitizer would report what Qt's Wayland
# plugin and libwayland leave at exit; the same tests check for leaks of
# the program's own on the offscreen platform.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
"$throw_test"
kill "$weston_pid"
wait "$weston_pid" 2>/dev/null || true

start_weston "$work" 2 || fail "weston did not start at scale 2"
BALLISTICS_EXPECTED_RATIO=2 "$hidpi_test"
echo "wayland smoke test passed"
