#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The zoomed window on a Wayland desktop, whose compositor tells a program
# nothing of its panels and places the window itself: weston's headless
# compositor, its desktop shell's panel along the top. A zoom kept from a
# larger screen opens the window at the largest zoom that fits there:
# larger than at zoom 1, and wholly on the output and clear of the panel
# where the compositor puts it. The settings file is left as it was.
# The window's title comes from the build's window.json.
# Usage: wayland_fit.sh PROGRAM WIDTHxHEIGHT WINDOW.json
set -euo pipefail
export LC_ALL=C.UTF-8
program=$1 size=$2
here=$(cd "$(dirname "$0")" && pwd)
title=$(python3 "$here/scriptdata.py" "$3" title)
. "$here/../scripts/displays.sh"

new_scratch
fail() {
    {
        echo "$1"
        echo "-- what weston shows:"
        cat "$work/scene" 2>/dev/null || true
        echo "-- the program's own output:"
        cat "$work/app.log" 2>/dev/null || true
    } >&2
    exit 1
}

start_weston "$work" 1 "$size" || fail "weston did not start"
export XDG_CONFIG_HOME=$work/config
settings=$XDG_CONFIG_HOME/ballistics/ballistics.ini

# view WHAT: the left, top, right and bottom of the surface weston shows
# for WHAT (a pattern of its scene graph's view lines), as its scene graph
# lists it.
view() {
    weston-debug scene-graph >"$work/scene" 2>/dev/null || return 1
    grep -A1 -E "$1" "$work/scene" |
        sed -n 's/.*position: (\(-*[0-9]*\), \(-*[0-9]*\)) -> (\(-*[0-9]*\), \(-*[0-9]*\)).*/\1 \2 \3 \4/p' |
        head -n 1
}
# opened: the program's window is shown, and the same twice in a row, a
# fifth of a second apart; sets placed to its left, top, right and bottom.
opened() {
    local before
    before=$(view "xdg_toplevel, PID $app_pid,.*'$title'")
    [ -n "$before" ] || return 1
    sleep 0.2
    placed=$(view "xdg_toplevel, PID $app_pid,.*'$title'")
    [ "$placed" = "$before" ]
}
# open: starts the program and waits for its window; then ends it.
open() {
    "$program" 2>"$work/app.log" &
    app_pid=$!
    wait_until 60 "weston to show the window" opened || fail "the window was not shown"
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
}

panel_shown() {
    read -r _ _ _ panel_bottom < <(view "panel for output") && [ "${panel_bottom:-0}" -gt 0 ]
}
wait_until 30 "weston to show its panel" panel_shown || fail "weston shows no panel"
open
read -r left top right bottom <<<"$placed"
unzoomed=$((right - left))
echo "output $size, panel down to $panel_bottom; window at zoom 1 from $left,$top to $right,$bottom"

mkdir -p "$(dirname "$settings")"
printf '[window]\nzoom=2\n' >"$settings"
cp "$settings" "$work/settings.before"
open
read -r left top right bottom <<<"$placed"
echo "window at the largest zoom from $left,$top to $right,$bottom"
[ $((right - left)) -gt "$unzoomed" ] || fail "the window is no larger than at zoom 1"
[ "$left" -ge 0 ] && [ "$right" -le "${size%x*}" ] || fail "the window lies beyond the output's sides"
[ "$top" -ge "$panel_bottom" ] || fail "the window lies under the panel"
[ "$bottom" -le "${size#*x}" ] || fail "the window runs past the output's bottom"
cmp -s "$settings" "$work/settings.before" || fail "the settings file was changed"
stop_weston
echo "the window at its largest zoom wholly on the $size output, clear of the panel"
