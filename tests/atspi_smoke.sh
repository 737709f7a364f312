#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The real window over AT-SPI under Xvfb: a private session bus with the
# accessibility bus on it, the program with Qt's accessibility bridge on,
# and a pyatspi client reading the tree: atspi_names.py, or the script
# given after the program and the build's window.json, which the script
# reads the window's title and names from.
# Usage: atspi_smoke.sh PROGRAM WINDOW.json [SCRIPT]
set -euo pipefail
# The window and its names are Cyrillic: read them in a UTF-8 locale.
export LC_ALL=C.UTF-8
program=$1 script=${3:-atspi_names.py}
export BALLISTICS_WINDOW_DATA=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../scripts/displays.sh"

new_scratch
start_xvfb "$work"
start_session_bus "$work"
"$program" 2>"$work/app.log" &
/usr/bin/python3 -B "$here/$script"
