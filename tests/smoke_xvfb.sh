#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The real window on a virtual X display: found by its title, known to the
# desktop by its class and icon, and used as its user does, with real X
# keys and clicks into controls found by their accessible names: a throw
# typed with the mouse's help, a point with the keyboard alone. The results
# are read by name, and through the clipboard as a user copies them. The
# window's title, size and names come from the build's window.json, the
# examples and their results from tests/data/examples.json.
# With --desktop, on a school's desktop: under openbox, which frames and
# places the window, with a panel that reserves 40 pixels at the bottom
# (start_desktop).
# Usage: smoke_xvfb.sh [--desktop] PROGRAM DESKTOP-FILE WINDOW.json
set -euo pipefail
# The window's title is Cyrillic: xdotool matches it only in a UTF-8 locale.
export LC_ALL=C.UTF-8
framed=false
if [ "$1" = --desktop ]; then
    framed=true
    shift
fi
program=$1 desktop=$2
export BALLISTICS_WINDOW_DATA=$3
here=$(cd "$(dirname "$0")" && pwd)
data() { python3 "$here/scriptdata.py" "$BALLISTICS_WINDOW_DATA" "$@"; }
. "$here/../scripts/displays.sh"

new_scratch
# On stderr, which a step's output read into a variable leaves alone.
fail() {
    {
        echo "$1"
        echo "-- the program's own output:"
        cat "$work/app.log" 2>/dev/null || true
        echo "-- Xvfb's, less the numbers it found taken:"
        grep -v '^_XSERVTrans' "$work/xvfb.log" 2>/dev/null || true
    } >&2
    exit 1
}

title=$(data title) && client_size=$(data size) && first=$(data tab-order) &&
    throw=$(data inputs throw) && throw_button=$(data command throw) &&
    throw_results=$(data results throw) && point=$(data inputs farPoint) &&
    point_button=$(data command farPoint) && point_results=$(data results farPoint) ||
    fail "no window data or examples"
first=$(data name "${first%% *}")
start_xvfb "$work" || fail "no X display"
if $framed; then
    start_desktop "$work" || fail "no desktop of openbox and a panel"
fi
start_session_bus "$work" || fail "no session bus with the accessibility bus"
"$program" 2>"$work/app.log" &
app_pid=$!

found() { window=$(window_of "$title"); [ -n "$window" ]; }
wait_until 60 "the window to be mapped" found || fail "window not found"
kill -0 "$app_pid" 2>/dev/null || fail "the program has exited"

size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$size" = "$client_size" ] || fail "client size $size, expected $client_size"

# The desktop matches the window to its menu entry by the class, and shows
# the window's own icon in task lists.
class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = ".*", "\(.*\)"$/\1/p')
expected_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
echo "WM_CLASS class: $class, StartupWMClass: $expected_class"
[ -n "$class" ] && [ "$class" = "$expected_class" ] || fail "the window's class does not match the desktop entry"
icon=$(xprop -id "$window" _NET_WM_ICON)
grep -q "Icon (16 x 16)" <<<"$icon" || fail "no window icon (_NET_WM_ICON)"

# One step of the user's, on the control of that accessible name.
drive() {
    /usr/bin/python3 "$here/atspi_window.py" "$@" 2>"$work/drive.log" </dev/null || fail "$1 $2: $(cat "$work/drive.log")"
}

# The focus starts in the first control of the Tab order, txtA, the angle's
# field, not in the top-left one.
focused=$(drive focused)
[ "$focused" = "$first" ] || fail "the focus starts in \"$focused\", expected \"$first\""

# check_results LINES [copy]: each field of the lines (control, name,
# text) reads its text; with copy, what a user copies out of it too.
check_results() {
    local name want got
    while IFS=$'\t' read -r _ name want; do
        got=$(drive wait-text "$name")
        echo "$name: $got"
        [ "$got" = "$want" ] || fail "$name reads \"$got\", expected \"$want\""
        [ "${2:-}" != copy ] && continue
        got=$(drive copy "$name")
        echo "copied: $got"
        [ "$got" = "$want" ] || fail "copied \"$got\" out of $name, expected \"$want\""
    done <<<"$1"
}

# The throw and the targets, each field clicked into and typed.
while IFS=$'\t' read -r _ name text; do
    drive fill "$name" "$text"
done <<<"$throw"
drive click "${throw_button#*$'\t'}"
check_results "$throw_results" copy

# The point and its command by the keyboard alone: Tab to each control.
while IFS=$'\t' read -r _ name text; do
    drive enter "$name" "$text"
done <<<"$point"
drive press "${point_button#*$'\t'}"
check_results "$point_results"
kill -0 "$app_pid" 2>/dev/null || fail "the program has exited"
echo "smoke test passed"
