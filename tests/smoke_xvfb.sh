#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The real window on a virtual X display: found by its title, known to the
# desktop by its class and icon, typed into and clicked with a real X
# client, and a result read back through the clipboard.
# Usage: smoke_xvfb.sh PROGRAM DESKTOP-FILE
set -euo pipefail
# The window's title is Cyrillic: xdotool matches it only in a UTF-8 locale.
export LC_ALL=C.UTF-8
program=$1 desktop=$2
title="Компьютерная модель баллистического движения"
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../scripts/displays.sh"

for tool in Xvfb xdotool xclip xwininfo xprop; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done

new_scratch
fail() {
    echo "$1"
    echo "-- the program's own output:"
    cat "$work/app.log" 2>/dev/null || true
    echo "-- Xvfb's:"
    cat "$work/xvfb.log" 2>/dev/null || true
    exit 1
}

start_xvfb "$work" || fail "no X display"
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

# Input goes where the pointer clicks only once the window has the focus.
xdotool windowfocus --sync "$window"

# Points inside the controls, in window pixels.
type_into() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    xdotool key --window "$window" ctrl+a BackSpace
    xdotool type --window "$window" --delay 5 "$3"
}
type_into 100 52 20    # txtV0
type_into 370 52 45    # txtA
type_into 590 84 35    # txtS
type_into 590 116 10   # txtL
type_into 780 80 20    # Text4, X1
type_into 780 106 5    # Text1, H1
type_into 780 138 5    # Text3, L1
xdotool mousemove --window "$window" 776 240 click 1   # CmdCalc

# Selects the field's text and copies it, then reads the clipboard; a busy
# machine may take a moment to answer.
copied() {
    printf '' | xclip -selection clipboard
    xdotool mousemove --window "$window" "$1" "$2" click 1
    xdotool key --window "$window" ctrl+a ctrl+c
    sleep 0.1
    text=$(xclip -selection clipboard -o 2>/dev/null || true)
    [ -n "$text" ]
}
read_field() {
    wait_until 20 "the field at $1,$2 to be copied" copied "$1" "$2" || fail "could not read a field"
    printf '%s' "$text"
}
range=$(read_field 600 228)        # txtX
verdict=$(read_field 664 300)      # txtM
echo "X max: $range, horizontal target: $verdict"
[ "$range" = "40" ] || fail "expected X max 40"
[ "$verdict" = "Попадание" ] || fail "expected Попадание"
echo "smoke test passed"
