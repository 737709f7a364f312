#!/usr/bin/env bash
# Takes the README's screenshots of the real window under Xvfb:
# docs/throw.png (a throw with its path, axes and targets) and docs/hit.png
# (Hit the point with both paths). Needs xwd (x11-apps) and ImageMagick.
set -euo pipefail
# The window's title is Cyrillic: xdotool matches it only in a UTF-8 locale.
export LC_ALL=C.UTF-8
cd "$(dirname "$0")/.."
program=${1:-build/release/ui/ballistics}
mkdir -p docs
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")" XDG_RUNTIME_DIR="$work"

shoot() { # name, then pairs of "x y text" and a button position
    "$program" &
    local app=$! window=""
    for _ in $(seq 200); do
        window=$(xdotool search --onlyvisible --name "баллистического" 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        sleep 0.05
    done
    local name=$1; shift
    while [ $# -gt 2 ]; do
        xdotool mousemove --window "$window" "$1" "$2" click 1
        xdotool type --window "$window" "$3"
        shift 3
    done
    xdotool mousemove --window "$window" "$1" "$2" click 1
    xdotool mousemove 1000 900
    sleep 0.5
    xwd -silent -id "$window" | convert xwd:- "docs/$name.png"
    kill "$app"
    wait "$app" 2>/dev/null || true
}

shoot throw 100 52 20  370 52 45  590 84 35  590 116 10  780 80 20  780 106 5  780 138 5  776 240
shoot hit 100 52 20  655 427 30  655 451 5  776 496
echo "docs/throw.png and docs/hit.png written"
