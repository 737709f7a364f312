#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows window's fit and zoom on a Windows desktop of the given size,
# in a Wine prefix of its own, Wine drawing Windows' own frames around its
# windows. Where: on the X display of that size (WHERE screen), whose
# taskbar, 40 pixels high along the bottom as Windows 10's, the work area
# leaves out, with no window manager to keep a window on the screen, as on
# Windows, where only the program does (Decorated=N); or in Wine's own
# virtual desktop of that size (WHERE desktop, explorer /desktop=), with
# no taskbar, whose work area is the whole desktop. The window, frame
# included, within the work area as it opens; Ctrl++ until it grows no
# more, within the work area at every step, the first press enlarging it
# where the desktop has the room (GROWS: yes or no), and at the last
# filling the work area across or down; then a start with a zoom kept
# from a larger screen, which opens at the largest that fits here once
# Windows tells the frame it drew, the kept zoom left in the file. The
# window is measured as the X server has it, which is the window with the
# frame Wine drew.
# Wine tells its programs the work area (GetMonitorInfo's rcWork, which is
# Qt's available geometry, and SPI_GETWORKAREA) that the X root window's
# _NET_WORKAREA gives, which a window manager sets; Wine reads it as it
# first lays out its displays, when the prefix is made, so the script sets
# it before that. The virtual desktop has no taskbar here: since Wine 10
# its taskbar (the explorer's shell) is no Windows taskbar, as Wine tells
# its programs the whole desktop as the work area, taskbar included, where
# Wine 8 and every Windows leave the taskbar out, so that a window
# maximised there covers the taskbar.
# Usage: fit.sh PROGRAM WINDOW.json WIDTHxHEIGHT GROWS screen|desktop
set -euo pipefail
# The window's title is Cyrillic: xdotool matches it only in a UTF-8 locale.
export LC_ALL=C.UTF-8
program=$1 size=$3 grows=$4 where=$5
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/displays.sh"
. "$here/../../scripts/env.sh"
. "$here/window.sh"

new_wine_scratch

read_window "$2" || fail "no window data"
desktop_width=${size%x*} desktop_height=${size#*x}
start_xvfb "$work" "$size" || fail "no X display"
case $where in
    screen)
        area_height=$((desktop_height - 40))
        xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, $desktop_width, $area_height" ||
            fail "the work area cannot be told"
        new_wine_prefix "$work/wine" || fail "no Wine prefix"
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1 ||
            fail "Wine cannot be set to draw the frames"
        start=(wine "$program")
        ;;
    desktop)
        area_height=$desktop_height
        new_wine_prefix "$work/wine" || fail "no Wine prefix"
        start=(wine explorer "/desktop=ballistics,$size" "$program")
        ;;
    *) fail "usage: fit.sh PROGRAM WINDOW.json WIDTHxHEIGHT GROWS screen|desktop" ;;
esac
settings=$(echo "$WINEPREFIX"/drive_c/users/*/AppData/Local)/ballistics/ballistics.ini

# open: starts the program and sets window once it shows.
open() {
    "${start[@]}" >"$work/app.log" 2>&1 &
    wait_for_window || fail "window not found"
}
close() {
    close_program || fail "the window stays once the program has ended"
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
