#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The real window's accessible names over AT-SPI under Xvfb: a private
# session bus with the accessibility bus on it, the program with Qt's
# accessibility bridge on, and a pyatspi client reading the tree.
set -euo pipefail
# The window and its names are Cyrillic: read them in a UTF-8 locale.
export LC_ALL=C.UTF-8
program=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../scripts/displays.sh"

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ "${ATSPI_SMOKE_INNER:-}" != 1 ]; then
    export ATSPI_SMOKE_INNER=1
    exec dbus-run-session -- "$0" "$@"
fi

new_scratch

start_xvfb "$work"

/usr/libexec/at-spi-bus-launcher --launch-immediately &
sleep 0.5
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
"$program" 2>"$work/app.log" &
/usr/bin/python3 "$here/atspi_names.py"
