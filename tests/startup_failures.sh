#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# With no display it can open, the program says which in one line on
# stderr and exits with status 1: no abort, no core dump.
# Usage: startup_failures.sh PROGRAM
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A copy of the program whose qt.conf points at a plugin folder with no
# Wayland platform plugin, as on a machine without qt6-wayland.
mkdir -p "$work/bare/plugins/platforms"
cp "$program" "$work/bare/ballistics"
printf '[Paths]\nPlugins = %s\n' "$work/bare/plugins" >"$work/bare/qt.conf"

dead=":$((9000 + RANDOM % 900))"
runtime="$work/runtime"
mkdir -m 700 "$runtime"

# environment | program | the line expected on stderr
cases=(
    "|$program|ballistics: cannot open an X display: DISPLAY is not set"
    "DISPLAY=$dead|$program|ballistics: cannot open the X display \"$dead\""
    "WAYLAND_DISPLAY=no-such-compositor XDG_RUNTIME_DIR=$runtime|$program|ballistics: cannot open the Wayland display \"no-such-compositor\"; cannot open an X display: DISPLAY is not set"
    "QT_QPA_PLATFORM=xcb|$program|ballistics: cannot open an X display: DISPLAY is not set"
    "QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=$runtime|$work/bare/ballistics|ballistics: the Qt platform plugin \"wayland\" is not installed"
)

failed=0
cd "$work"
ulimit -c unlimited 2>/dev/null || true
for entry in "${cases[@]}"; do
    IFS='|' read -r environment binary expected <<<"$entry"
    read -r -a settings <<<"$environment"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "${settings[@]}" \
        "$binary" >/dev/null 2>"$work/err"
    status=$?
    err=$(cat "$work/err")
    lines=$(wc -l <"$work/err")
    echo "[${environment:-nothing set}] status $status: $err"
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || [ "$err" != "$expected" ]; then
        echo "  expected status 1 and the one line: $expected"
        failed=1
    fi
    if compgen -G "$work/core*" >/dev/null; then
        echo "  a core file was written"
        failed=1
    fi
done
exit $failed
