#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The real Windows window under Wine on a virtual X display, in a Wine
# prefix of its own: found by its title, the example typed in through the
# keyboard's Tab order, "Бросок" pressed with the space bar, and X max and
# both verdicts read back through the clipboard, which Wine shares with X.
# The program runs from its own folder alone, as the zip unpacks it: no
# DLL or plugin is looked for anywhere else.
# Usage: smoke.sh PROGRAM [SCREENSHOT.png]
#   SCREENSHOT.png  where to keep a picture of the screen after the throw
set -euo pipefail
# The window's title is Cyrillic: xdotool matches it only in a UTF-8 locale.
export LC_ALL=C.UTF-8
program=$1 screenshot=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/displays.sh"
. "$here/../../scripts/env.sh"
. "$here/window.sh"

need_tools Xvfb xdotool xclip xwininfo wine

new_wine_scratch
fail() {
    echo "$1"
    echo "-- the program's own output:"
    cat "$work/app.log" 2>/dev/null || true
    exit 1
}

start_xvfb "$work" || fail "no X display"
new_wine_prefix "$work/wine" || fail "no Wine prefix"
wine "$program" >"$work/app.log" 2>&1 &

wait_for_window || fail "window not found"
size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
echo "window $window, $size"
[ "$size" = "875x591" ] || fail "client size $size, expected 875x591"
focus_window

# The example, field by field in the Tab order.
type_into txtA 45
type_into txtV0 20
type_into txtS 35
type_into txtL 10
type_into Text1 5
type_into Text3 5
type_into Text4 20
press CmdCalc

read_field txtX || fail "could not read X max"
range=$text
read_field txtM || fail "could not read the horizontal verdict"
horizontal=$text
read_field Text5 || fail "could not read the vertical verdict"
vertical=$text
echo "X max: $range, horizontal target: $horizontal, vertical target: $vertical"
if [ -n "$screenshot" ]; then
    xwd -id "$window" -silent | convert xwd:- "$screenshot"
    echo "screenshot: $screenshot"
fi
[ "$range" = "40" ] || fail "expected X max 40"
[ "$horizontal" = "Попадание" ] || fail "expected Попадание for the horizontal target"
[ "$vertical" = "Перелет" ] || fail "expected Перелет for the vertical target"
echo "smoke test passed"
