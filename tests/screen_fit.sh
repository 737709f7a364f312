#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The real window on an X screen, used by the keyboard alone as far as it
# goes: the window within the screen, every field reached by Tab and typed
# into, every button and the canvas reached by Tab, wholly in the window's
# view and on the screen then, each button pressed with Space and its
# results read by name; then the same buttons clicked with the pointer
# where they now show. Last the zoom: Ctrl++ until the window grows no
# more, the window within the screen at every step and filling it across
# or down at the last, also from the screen's far corner.
# With --desktop, on a school's desktop: under openbox, which frames the
# window, with a panel that reserves 40 pixels at the bottom
# (start_desktop); "within the screen" is then within the work area the
# window manager gives, and the window is measured with the frame it drew.
# With --dpi, the desktop draws at a scale, as its settings tell X
# programs (set_desktop_dpi): 144 for 150 %; every size is then measured
# in the screen's pixels.
# The window's title and names come from the build's window.json.
# Usage: screen_fit.sh [--desktop] [--dpi DPI] PROGRAM WIDTHxHEIGHT WINDOW.json
set -euo pipefail
# The window's title is Cyrillic: xdotool matches it only in a UTF-8 locale.
export LC_ALL=C.UTF-8
desktop=false dpi=
while true; do
    case $1 in
        --desktop) desktop=true ;;
        --dpi) dpi=$2 && shift ;;
        *) break ;;
    esac
    shift
done
program=$1 size=$2
export BALLISTICS_WINDOW_DATA=$3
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
if [ -n "$dpi" ]; then
    set_desktop_dpi "$dpi" || fail "the desktop's scale not set"
    BALLISTICS_DESKTOP_SCALE=$(awk -v dpi="$dpi" 'BEGIN {print dpi / 96}')
    export BALLISTICS_DESKTOP_SCALE
fi
if $desktop; then
    start_desktop "$work" || fail "no desktop of openbox and a panel"
    read -r area_x area_y area_width area_height < <(work_area)
else
    area_x=0 area_y=0 area_width=${size%x*} area_height=${size#*x}
fi
start_session_bus "$work" || fail "no session bus with the accessibility bus"
export XDG_CONFIG_HOME=$work/config
"$program" 2>"$work/app.log" &

found() { window=$(window_of "$title"); [ -n "$window" ]; }
wait_until 60 "the window to be mapped" found || fail "window not found"

# inside X Y WIDTH HEIGHT: the box lies wholly in the work area.
inside() {
    [ "$1" -ge "$area_x" ] && [ "$2" -ge "$area_y" ] && [ $(($1 + $3)) -le $((area_x + area_width)) ] \
        && [ $(($2 + $4)) -le $((area_y + area_height)) ]
}
# The window with its frame, as the window manager has framed it once it
# has told the window its frame: sets frame_x, frame_y, frame_width,
# frame_height and the frame's sides (left, right, top, bottom).
measure() {
    read -r frame_x frame_y frame_width frame_height left right top bottom < <(framed "$window")
}
told() { measure; ! $desktop || [ $((left + right + top + bottom)) -gt 0 ]; }
wait_until 30 "the window manager to frame the window" told || fail "the window is not framed"
# The window manager may place the window a moment after it frames it.
sleep 0.5
measure
echo "screen $size${dpi:+ at $dpi dpi}, work area ${area_width}x${area_height} at $area_x,$area_y;" \
    "window ${frame_width}x${frame_height} at $frame_x,$frame_y with its frame ($left $right $top $bottom)"
inside "$frame_x" "$frame_y" "$frame_width" "$frame_height" || fail "the window lies beyond the work area"

drive() {
    /usr/bin/python3 "$here/atspi_window.py" "$@" 2>"$work/drive.log" || fail "$1 $2: $(cat "$work/drive.log")"
}
# All of the control of that name that the window draws lies in the
# window's view, not under a scroll bar, and on the screen, not under the
# panel; and so does the place AT-SPI tells a screen reader of it.
on_screen() {
    local x y w h view_x view_y view_w view_h
    read -r x y w h view_x view_y view_w view_h < <(drive seen "$1")
    echo "\"$1\": ${w}x${h} at $x,$y in the view ${view_w}x${view_h} at $view_x,$view_y"
    [ "$x" -ge "$view_x" ] && [ "$y" -ge "$view_y" ] && [ $((x + w)) -le $((view_x + view_w)) ] \
        && [ $((y + h)) -le $((view_y + view_h)) ] || fail "\"$1\" lies beyond the window's view"
    inside "$x" "$y" "$w" "$h" || fail "\"$1\" lies beyond the work area"
    read -r x y w h < <(drive extents "$1")
    inside "$x" "$y" "$w" "$h" || fail "\"$1\" is told at ${w}x${h}+$x+$y, beyond the work area"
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
drive focus "Поле траекторий"
on_screen "Поле траекторий"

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

# The zoom the program keeps, which it writes as the user chooses one.
settings=$XDG_CONFIG_HOME/ballistics/ballistics.ini
kept_zoom() { sed -n 's/^zoom=//p' "$settings" 2>/dev/null || true; }
zoom_changed() { [ "$(kept_zoom)" != "$1" ]; }
# The window's frame the same twice in a row, a tenth of a second apart.
steady() {
    local before
    measure
    before="$frame_x $frame_y $frame_width $frame_height"
    sleep 0.1
    measure
    [ "$before" = "$frame_x $frame_y $frame_width $frame_height" ]
}
# zoom_up [PRESSES]: Ctrl++ until the zoom grows no more, or that many
# times, the window within the work area at every step; sets zoom to the
# last and presses to the number of presses that grew it.
zoom_up() {
    local before
    zoom=1 presses=0
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        [ "$presses" != "${1:-}" ] || break
        before=$(kept_zoom)
        drive key ctrl+plus
        wait_until 3 "the zoom to grow" zoom_changed "$before" 2>/dev/null || break
        presses=$((presses + 1))
        zoom=$(kept_zoom)
        wait_until 10 "the window to settle" steady || fail "the window does not settle at $zoom"
        echo "zoom $zoom: window ${frame_width}x${frame_height} at $frame_x,$frame_y"
        inside "$frame_x" "$frame_y" "$frame_width" "$frame_height" ||
            fail "at zoom $zoom the window lies beyond the work area"
    done
}
measure
unzoomed="${frame_width}x${frame_height}"
zoom_up
# Filling the work area, across or down.
[ $((frame_width * 10)) -ge $((area_width * 9)) ] || [ $((frame_height * 10)) -ge $((area_height * 9)) ] ||
    fail "at zoom $zoom the window ${frame_width}x${frame_height} fills less than 90 % of the work area"
echo "screen $size, work area ${area_width}x${area_height}, frame ($left $right $top $bottom):" \
    "zoom 1 ${unzoomed}, largest zoom $zoom ${frame_width}x${frame_height}"

# From the work area's far corner, where a user may have put the window,
# the window grows back inside it: moved by the program where no window
# manager keeps it on the screen (openbox does).
[ "$zoom" = 1 ] && exit 0
drive key ctrl+0
wait_until 10 "the zoom to return to 1" zoom_changed "$zoom" || fail "Ctrl+0 leaves the zoom at $zoom"
wait_until 10 "the window to settle" steady || fail "the window does not settle at 1"
xdotool windowmove "$window" $((area_x + area_width - frame_width + left)) \
    $((area_y + area_height - frame_height + top))
in_corner() {
    steady && [ $((frame_x + frame_width)) -eq $((area_x + area_width)) ] &&
        [ $((frame_y + frame_height)) -eq $((area_y + area_height)) ]
}
wait_until 10 "the window in the far corner" in_corner || fail "the window does not go to the far corner"
echo "window ${frame_width}x${frame_height} at $frame_x,$frame_y"
zoom_up "$presses"
echo "the window grown inside the work area from its far corner"
