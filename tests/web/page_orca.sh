#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# What the Orca screen reader says of the page in a real browser: Firefox
# ESR or Chromium on a virtual X display of the test's own, framed by
# openbox with a panel as a school's desktop has it, a private
# session bus with the accessibility bus on it, a home of the test's own
# for Orca's and the browser's settings, and page_orca.py, which starts
# Orca and the browser and uses the page from the keyboard. As
# orca_speech.sh does, the test runs in a PID namespace of its own, where
# its Orca's --replace can end no other Orca; where none can be made, it
# is skipped (status 77).
# Usage: page_orca.sh PAGE-FOLDER WINDOW.json firefox|chromium
set -euo pipefail
# The window, its names and what Orca says are Cyrillic.
export LC_ALL=C.UTF-8
here=$(cd "$(dirname "$0")" && pwd)

. "$here/../../scripts/displays.sh"
alone_with_orca "$0" "$@"

new_scratch
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
    XDG_CACHE_HOME=$work/home/.cache
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
start_xvfb "$work" || { echo "no X display"; exit 1; }
start_desktop "$work" || { echo "no desktop of openbox and a panel"; exit 1; }
start_session_bus "$work" || { echo "no session bus with the accessibility bus"; exit 1; }

/usr/bin/python3 -B "$here/page_orca.py" "$work" "$1" "$2" "$3"
