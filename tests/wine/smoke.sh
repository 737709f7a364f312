#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The real Windows window under Wine on a virtual X display, in a Wine
# prefix of its own: found by its title, the standard example typed in
# through the keyboard's Tab order, its button pressed with the space bar,
# and its results read back through the clipboard, which Wine shares with
# X. The window's title, size and Tab order come from the build's
# window.json, the example and its results from tests/data/examples.json.
# The program runs from its own folder alone, as the zip unpacks it: no
# DLL or plugin is looked for anywhere else.
# Usage: smoke.sh PROGRAM WINDOW.json [SCREENSHOT.png]
#   SCREENSHOT.png  where to keep a picture of the screen after the throw
set -euo pipefail
# The window's title is Cyrillic: xdotool matches it only in a UTF-8 locale.
export LC_ALL=C.UTF-8
program=$1 screenshot=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/displays.sh"
. "$here/window.sh"

new_wine_scratch

read_window "$2" && client_size=$(window_data size) || fail "no window data"
inputs=$(window_data inputs throw) && command=$(window_data command throw) &&
    results=$(window_data results throw) || fail "no example to type"
start_xvfb "$work" || fail "no X display"
new_wine_prefix "$work/wine" || fail "no Wine prefix"
wine "$program" >"$work/app.log" 2>&1 &

wait_for_window || fail "window not found"
size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
echo "window $window, $size"
[ "$size" = "$client_size" ] || fail "client size $size, expected $client_size"
focus_window

# The example, field by field in the Tab order.
declare -A typed
while IFS=$'\t' read -r name _ text; do
    typed[$name]=$text
done <<<"$inputs"
for name in "${!typed[@]}"; do
    [[ " ${tab_order[*]} " == *" $name "* ]] || fail "the example's field $name is not in the Tab order"
done
for name in "${tab_order[@]}"; do
    [ -z "${typed[$name]+set}" ] || type_into "$name" "${typed[$name]}"
done
press "${command%%$'\t'*}"

mapfile -t expected <<<"$results"
wrong=""
for row in "${expected[@]}"; do
    IFS=$'\t' read -r name spoken want <<<"$row"
    read_field "$name" || fail "could not read $name ($spoken)"
    echo "$spoken: $text"
    [ "$text" = "$want" ] || wrong+="$name ($spoken) reads \"$text\", expected \"$want\"; "
done
if [ -n "$screenshot" ]; then
    xwd -id "$window" -silent | convert xwd:- "$screenshot"
    echo "screenshot: $screenshot"
fi
[ -z "$wrong" ] || fail "$wrong"
echo "smoke test passed"
