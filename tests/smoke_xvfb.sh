#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The real window on a virtual X display: found by its title, known to the
# desktop by its class and icon, and used as its user does, with real X
# keys and clicks into controls found by their accessible names: a throw
# typed with the mouse's help, a point with the keyboard alone. The results
# are read by name, and through the clipboard as a user copies them.
# Usage: smoke_xvfb.sh PROGRAM DESKTOP-FILE
set -euo pipefail
# The window's title is Cyrillic: xdotool matches it only in a UTF-8 locale.
export LC_ALL=C.UTF-8
program=$1 desktop=$2
title="Компьютерная модель баллистического движения"
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../scripts/displays.sh"
. "$here/../scripts/env.sh"

need_tools Xvfb xdotool xclip xwininfo xprop dbus-daemon dbus-send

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

start_xvfb "$work" || fail "no X display"
start_session_bus "$work" || fail "no session bus with the accessibility bus"
"$program" 2>"$work/app.log" &
app_pid=$!

found() { window=$(window_of "$title"); [ -n "$window" ]; }
wait_until 60 "the window to be mapped" found || fail "window not found"
kill -0 "$app_pid" 2>/dev/null || fail "the program has exited"

size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$size" = "875x591" ] || fail "client size $size, expected 875x591"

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
    /usr/bin/python3 "$here/atspi_window.py" "$@" 2>"$work/drive.log" || fail "$1 $2: $(cat "$work/drive.log")"
}

# The focus starts in the angle's field, not in the top-left one.
focused=$(drive focused)
[ "$focused" = "A, град" ] || fail "the focus starts in \"$focused\", expected \"A, град\""

# The throw and the targets, each field clicked into and typed.
drive fill "Vо, м/с" 20
drive fill "A, град" 45
drive fill "S, м" 35
drive fill "L, м" 10
drive fill "X1, м" 20
drive fill "H1, м" 5
drive fill "L1, м" 5
drive click "Бросок"
range=$(drive wait-text "X max, м")
verdict=$(drive wait-text "Горизонтальная мишень")
echo "X max: $range, horizontal target: $verdict"
[ "$range" = "40" ] || fail "expected X max 40"
[ "$verdict" = "Попадание" ] || fail "expected Попадание"
# What a user copies out of the fields is what they show.
copied_range=$(drive copy "X max, м")
copied_verdict=$(drive copy "Горизонтальная мишень")
echo "copied: $copied_range, $copied_verdict"
[ "$copied_range" = "40" ] || fail "copied X max \"$copied_range\", expected 40"
[ "$copied_verdict" = "Попадание" ] || fail "copied \"$copied_verdict\", expected Попадание"

# The point and its command by the keyboard alone: Tab to each control.
drive enter "X точки" 30
drive enter "Y точки" 5
drive press "Попасть по точке"
steep=$(drive wait-text "Получившийся угол 1, град")
flat=$(drive wait-text "Получившийся угол 2, град")
echo "angles: $steep, $flat"
[ "$steep" = "63" ] && [ "$flat" = "36" ] || fail "expected the angles 63 and 36"
kill -0 "$app_pid" 2>/dev/null || fail "the program has exited"
echo "smoke test passed"
