#!/usr/bin/env bash
# The real window on a virtual X display: found by its title, typed into
# and clicked with a real X client, and a result read back through the
# clipboard.
set -euo pipefail
# The window's title is Cyrillic: xdotool matches it only in a UTF-8 locale.
export LC_ALL=C.UTF-8
program=$1
title="Компьютерная модель баллистического движения"

for tool in Xvfb xdotool xclip xwininfo; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done

work=$(mktemp -d)
cleanup() {
    kill "${app_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "$1"
    echo "-- the program's own output:"
    cat "$work/app.log" 2>/dev/null || true
    exit 1
}

# A free display number, chosen by the server itself.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$work"

"$program" 2>"$work/app.log" &
app_pid=$!

window=""
for _ in $(seq 600); do
    window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.05
done
[ -n "$window" ] || fail "window not found"
kill -0 "$app_pid" 2>/dev/null || fail "the program has exited"

size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$size" = "875x591" ] || fail "client size $size, expected 875x591"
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
# machine may take a moment to answer, so it asks a few times.
read_field() {
    local text=""
    for _ in $(seq 20); do
        printf '' | xclip -selection clipboard
        xdotool mousemove --window "$window" "$1" "$2" click 1
        xdotool key --window "$window" ctrl+a ctrl+c
        sleep 0.1
        text=$(xclip -selection clipboard -o 2>/dev/null || true)
        [ -n "$text" ] && break
    done
    printf '%s' "$text"
}
range=$(read_field 600 228)        # txtX
verdict=$(read_field 664 300)      # txtM
echo "X max: $range, horizontal target: $verdict"
[ "$range" = "40" ] || fail "expected X max 40"
[ "$verdict" = "Попадание" ] || fail "expected Попадание"
echo "smoke test passed"
