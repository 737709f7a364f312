#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes the README's screenshots of the real window under Xvfb:
# docs/throw.png (a throw with its path, axes and targets) and docs/hit.png
# (Hit the point with both paths). Installs xwd and ImageMagick if missing.
# Usage: scripts/screenshot.sh [PROGRAM]
set -euo pipefail
# The window's title is Cyrillic: xdotool matches it only in a UTF-8 locale.
export LC_ALL=C.UTF-8
cd "$(dirname "$0")/.."
./scripts/deps.sh screenshots
. scripts/displays.sh
program=${1:-build/release/ui/ballistics}
title="Компьютерная модель баллистического движения"
mkdir -p docs
new_scratch
start_xvfb "$work"

shoot() { # name, then triples of "x y text" and a button position
    "$program" &
    local app=$! window=""
    found() { window=$(window_of "$title"); [ -n "$window" ]; }
    wait_until 60 "the window to be mapped" found
    local name=$1
    shift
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
