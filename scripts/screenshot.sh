#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes the README's screenshots of the real window under Xvfb:
# docs/throw.png (a throw with its path, axes and targets) and docs/hit.png
# (Hit the point with both paths). The fields are found by their accessible
# names over AT-SPI, clicked into and typed with real X input; the window's
# title and names come from the window.json of PROGRAM's build, the
# examples from tests/data/examples.json. Installs xwd and ImageMagick if
# missing.
# Usage: scripts/screenshot.sh [PROGRAM]
set -euo pipefail
# The window's title is Cyrillic: xdotool matches it only in a UTF-8 locale.
export LC_ALL=C.UTF-8
cd "$(dirname "$0")/.."
./scripts/deps.sh screenshots
. scripts/displays.sh
program=${1:-build/release/app/ballistics}
# The program is BUILD/app/ballistics; its build writes BUILD/window.json.
BALLISTICS_WINDOW_DATA=$(dirname "$program")/../window.json
export BALLISTICS_WINDOW_DATA
[ -f "$BALLISTICS_WINDOW_DATA" ] ||
    cmake --build "$(dirname "$program")/.." --target window_data
data() { python3 tests/scriptdata.py "$BALLISTICS_WINDOW_DATA" "$@"; }
title=$(data title)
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

shoot() { # picture, then an example of tests/data/examples.json
    "$program" &
    local app=$!
    window=""
    found() { window=$(window_of "$title"); [ -n "$window" ]; }
    wait_until 60 "the window to be mapped" found
    local name=$1 inputs button result field text
    inputs=$(data inputs "$2") && button=$(data command "$2") && result=$(data results "$2") ||
        exit 1
    while IFS=$'\t' read -r _ field text; do
        drive fill "$field" "$text" </dev/null
    done <<<"$inputs"
    drive click "${button#*$'\t'}"
    IFS=$'\t' read -r _ field text <<<"$result"
    drive wait-text "$field" >/dev/null
    # No control is to show the look of one under the mouse.
    drive away
    rm -f "$work/last.xwd"
    wait_until 30 "the picture of \"$name\" to settle" settled
    convert xwd:"$work/now.xwd" "docs/$name.png"
    kill "$app"
    wait "$app" 2>/dev/null || true
}

shoot throw throw
shoot hit farPoint
echo "docs/throw.png and docs/hit.png written"
