#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The real window on an X screen smaller than it, used by the keyboard
# alone as far as it goes: the window within the screen, every field
# reached by Tab and typed into, every button reached by Tab, on the
# screen then, and pressed with Space, its results read by name; then
# the same buttons clicked with the pointer where they now show.
# The window's title and names come from the build's window.json.
# Usage: screen_fit.sh PROGRAM WIDTHxHEIGHT WINDOW.json
set -euo pipefail
# The window's title is Cyrillic: xdotool matches it only in a UTF-8 locale.
export LC_ALL=C.UTF-8
program=$1 size=$2
export BALLISTICS_WINDOW_DATA=$3
screen_width=${size%x*} screen_height=${size#*x}
here=$(cd "$(dirname "$0")" && pwd)
title=$(python3 "$here/scriptdata.py" "$BALLISTICS_WINDOW_DATA" title)
. "$here/../scripts/displays.sh"

new_scratch
fail() {
    {
        echo "$1"
        echo "-- the program's own output:"
        cat "$work/app.log" 2>/dev/null || true
    } >&2
    exit 1
}

start_xvfb "$work" "$size" || fail "no X display"
start_session_bus "$work" || fail "no session bus with the accessibility bus"
export XDG_CONFIG_HOME=$work/config
"$program" 2>"$work/app.log" &

found() { window=$(window_of "$title"); [ -n "$window" ]; }
wait_until 60 "the window to be mapped" found || fail "window not found"
read -r left top width height < <(xwininfo -id "$window" \
    | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
           /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
echo "screen $size, window ${width}x${height} at $left,$top"
[ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ $((left + width)) -le "$screen_width" ] \
    && [ $((top + height)) -le "$screen_height" ] || fail "the window lies beyond the screen"

drive() {
    /usr/bin/python3 "$here/atspi_window.py" "$@" 2>"$work/drive.log" || fail "$1 $2: $(cat "$work/drive.log")"
}
# The control of that name lies wholly on the screen.
on_screen() {
    local x y w h
    read -r x y w h < <(drive extents "$1")
    echo "\"$1\": ${w}x${h} at $x,$y"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$screen_width" ] \
        && [ $((y + h)) -le "$screen_height" ] || fail "\"$1\" lies beyond the screen"
}

# Every field by Tab: the throw, both targets and the point.
drive enter "Vо, м/с" 20
drive enter "A, град" 45
drive enter "S, м" 35
drive enter "L, м" 10
drive enter "X1, м" 20
on_screen "X1, м"
drive enter "H1, м" 5
drive enter "L1, м" 5
on_screen "L1, м"
drive enter "X точки" 30
drive enter "Y точки" 5

drive press "Бросок"
on_screen "Бросок"
[ "$(drive wait-text "X max, м")" = 40 ] || fail "Бросок: expected X max 40"
[ "$(drive wait-text "Горизонтальная мишень")" = "Попадание" ] || fail "Бросок: expected Попадание"

drive press "Показать точку"
on_screen "Показать точку"
drive press "Попасть по точке"
on_screen "Попасть по точке"
[ "$(drive wait-text "Получившийся угол 1, град")" = 63 ] || fail "Попасть по точке: expected 63"

# The pointer where each button now shows: the results of another throw.
drive enter "Vо, м/с" 30
drive click "Бросок"
[ "$(drive wait-text "X max, м" 91)" = 91 ] || fail "Бросок clicked: expected X max 91"
drive enter "X точки" 20
drive click "Попасть по точке"
on_screen "Попасть по точке"
drive wait-text "Получившийся угол 2, град" >/dev/null
echo "every field and button reached on a screen of $size"
