#!/usr/bin/env bash
# The real window's accessible names over AT-SPI under Xvfb: a private
# session bus with the accessibility bus on it, the program with Qt's
# accessibility bridge on, and a pyatspi client reading the tree.
set -euo pipefail
# The window and its names are Cyrillic: read them in a UTF-8 locale.
export LC_ALL=C.UTF-8
program=$1
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ "${ATSPI_SMOKE_INNER:-}" != 1 ]; then
    export ATSPI_SMOKE_INNER=1
    exec dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
cleanup() { kill $(jobs -p) 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")" XDG_RUNTIME_DIR="$work"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

/usr/libexec/at-spi-bus-launcher --launch-immediately &
sleep 0.5
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
"$program" 2>"$work/app.log" &
/usr/bin/python3 "$here/atspi_names.py"
