#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows window's fit and zoom on a Windows desktop of the given size:
# Wine's virtual desktop, which draws Windows' own frames around its
# windows, with its taskbar along the bottom (the shell of Wine's
# explorer), in a Wine prefix of its own. The window, frame included,
# within the work area (the desktop less the taskbar) as it opens; Ctrl++
# until it grows no more, within the work area at every step, the first
# press enlarging it where the desktop has the room (GROWS: yes or no),
# and at the last filling the work area across or down; then a start
# with a zoom kept from a larger screen, which opens at the largest that
# fits here once Windows tells the frame it drew, the kept zoom left in
# the file. The
# window is measured as the X server has it, which with Wine's desktop
# is the window with the frame Wine drew.
# Usage: fit.sh PROGRAM WINDOW.json WIDTHxHEIGHT GROWS
set -euo pipefail
# The window's title is Cyrillic: xdotool matches it only in a UTF-8 locale.
export LC_ALL=C.UTF-8
program=$1 size=$3 grows=$4
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/displays.sh"
. "$here/../../scripts/env.sh"
. "$here/window.sh"

need_tools Xvfb xdotool xwininfo wine wineserver

new_wine_scratch
fail() {
    echo "$1"
    echo "-- the program's own output:"
    cat "$work/app.log" 2>/dev/null || true
    exit 1
}

read_window "$2" || fail "no window data"
desktop_width=${size%x*} desktop_height=${size#*x}
start_xvfb "$work" "$size" || fail "no X display"
new_wine_prefix "$work/wine" || fail "no Wine prefix"
# The desktop named "ballistics" with the shell: a taskbar with its Start
# button along the bottom, which the work area leaves out.
wine reg add 'HKCU\Software\Wine\Explorer\Desktops\ballistics' /v EnableShell /t REG_DWORD /d 1 /f \
    >/dev/null 2>&1 || fail "the desktop's shell cannot be set"
settings=$(echo "$WINEPREFIX"/drive_c/users/*/AppData/Local)/ballistics/ballistics.ini

# open: starts the program in the desktop and sets window once it shows.
open() {
    wine explorer /desktop=ballistics,"$size" "$program" >"$work/app.log" 2>&1 &
    wait_for_window || fail "window not found"
}
# close: ends the program and the desktop with the prefix's Wine server.
close() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
}

# The taskbar, the one window of explorer's desktop as wide as the desktop
# along its bottom edge: sets area_height, the work area's height.
taskbar() {
    local top
    top=$(xwininfo -root -tree | awk -v width="$desktop_width" -v height="$desktop_height" '
        /"explorer.exe"/ && match($0, /[0-9]+x[0-9]+\+-?[0-9]+\+-?[0-9]+/) {
            split(substr($0, RSTART, RLENGTH), g, /[x+]/)
            if (g[1] == width && g[4] + g[2] == height && g[2] < height / 4) print g[4]
        }' | head -n 1)
    [ -n "$top" ] && area_height=$top
}
# The window as the X server has it, with the frame Wine drew: sets x, y,
# width and height.
measure() {
    read -r x y width height < <(xwininfo -id "$window" |
        awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
             /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
}
# The frame the same twice in a row, a tenth of a second apart.
steady() {
    local before
    measure
    before="$x $y $width $height"
    sleep 0.1
    measure
    [ "$before" = "$x $y $width $height" ]
}
# inside WHEN: the window lies wholly in the work area.
inside() {
    wait_until 10 "the window to settle" steady || fail "$1: the window does not settle"
    echo "$1: window ${width}x${height} at $x,$y"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + width)) -le "$desktop_width" ] \
        && [ $((y + height)) -le "$area_height" ] ||
        fail "$1: the window ${width}x${height} at $x,$y lies beyond the work area ${desktop_width}x${area_height}"
}
kept_zoom() { [ ! -f "$settings" ] || tr -d '\r' <"$settings" | sed -n 's/^zoom=//p'; }
grown() { measure && [ "$width" -gt "$1" ]; }

open
wait_until 30 "the desktop's taskbar" taskbar || fail "the desktop shows no taskbar"
echo "desktop $size, work area ${desktop_width}x${area_height}"
inside "opened"
focus_window
presses=0
for _ in 1 2 3 4 5 6 7 8 9 10; do
    before=$width
    xdotool key --delay 30 ctrl+plus
    wait_until 3 "the window to grow" grown "$before" 2>/dev/null || break
    presses=$((presses + 1))
    inside "Ctrl++ $presses, zoom $(kept_zoom)"
done
largest=$(kept_zoom)
largest=${largest:-1}
if [ "$grows" = yes ]; then
    [ "$presses" -gt 0 ] || fail "Ctrl++ does not enlarge the window"
else
    [ "$presses" -eq 0 ] || fail "Ctrl++ enlarges the window past the work area's room"
fi
[ $((width * 10)) -ge $((desktop_width * 9)) ] || [ $((height * 10)) -ge $((area_height * 9)) ] ||
    fail "at zoom $largest the window ${width}x${height} fills less than 90 % of the work area"
echo "desktop $size, work area ${desktop_width}x${area_height}: largest zoom $largest," \
    "window ${width}x${height} with its frame"
largest_size="${width}x${height}"
close

# A zoom kept from a larger screen.
mkdir -p "$(dirname "$settings")"
printf '[window]\r\nzoom=2\r\n' >"$settings"
cp "$settings" "$work/kept.ini"
open
inside "opened with zoom 2 kept"
[ "${width}x${height}" = "$largest_size" ] ||
    fail "opened with zoom 2 kept, the window is ${width}x${height}, at the largest zoom $largest_size"
close
cmp -s "$settings" "$work/kept.ini" || fail "the kept zoom was written over: $(cat "$settings")"
echo "the window fits the desktop of $size at every zoom"
