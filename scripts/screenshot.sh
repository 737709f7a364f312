#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes the README's screenshots of the real window under Xvfb:
# docs/throw.png (a throw with its path, axes and targets) and docs/hit.png
# (Hit the point with both paths). The fields are found by their accessible
# names over AT-SPI, clicked into and typed with real X input. Installs
# xwd and ImageMagick if missing.
# Usage: scripts/screenshot.sh [PROGRAM]
set -euo pipefail
# The window's title is Cyrillic: xdotool matches it only in a UTF-8 locale.
export LC_ALL=C.UTF-8
cd "$(dirname "$0")/.."
./scripts/deps.sh screenshots
. scripts/displays.sh
program=${1:-build/release/app/ballistics}
title="Компьютерная модель баллистического движения"
mkdir -p docs
new_scratch
start_xvfb "$work"
start_session_bus "$work"

drive() { /usr/bin/python3 tests/atspi_window.py "$@"; }

# The window's picture once it has stopped changing: two grabs in a row
# that are the same.
settled() {
    xwd -silent -id "$window" >"$work/now.xwd"
    if [ -s "$work/last.xwd" ] && cmp -s "$work/now.xwd" "$work/last.xwd"; then
        return 0
    fi
    mv "$work/now.xwd" "$work/last.xwd"
    return 1
}

shoot() { # picture, button, a field the command writes, then pairs of field and text
    "$program" &
    local app=$!
    window=""
    found() { window=$(window_of "$title"); [ -n "$window" ]; }
    wait_until 60 "the window to be mapped" found
    local name=$1 button=$2 result=$3
    shift 3
    while [ $# -gt 1 ]; do
        drive fill "$1" "$2"
        shift 2
    done
    drive click "$button"
    drive wait-text "$result" >/dev/null
    # No control is to show the look of one under the mouse.
    drive away
    rm -f "$work/last.xwd"
    wait_until 30 "the picture of \"$name\" to settle" settled
    convert xwd:"$work/now.xwd" "docs/$name.png"
    kill "$app"
    wait "$app" 2>/dev/null || true
}

shoot throw "Бросок" "X max, м" "Vо, м/с" 20 "A, град" 45 "S, м" 35 "L, м" 10 "X1, м" 20 "H1, м" 5 "L1, м" 5
shoot hit "Попасть по точке" "Получившийся угол 1, град" "Vо, м/с" 20 "X точки" 30 "Y точки" 5
echo "docs/throw.png and docs/hit.png written"
