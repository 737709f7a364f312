#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a Qt Test program as a real window on a virtual X display of its
# own, which the server chooses (start_xvfb): the xcb platform, the X
# server's clipboard, its pixels and its focus. With --session-bus, on a
# private session bus with the accessibility bus on it as well, where Qt's
# AT-SPI bridge comes on and sends its accessibility events.
# With --desktop, under the openbox window manager with a panel along the
# bottom that reserves 40 pixels (start_desktop), as a school's desktop
# frames the window and takes its taskbar's room; the program is told so
# by BALLISTICS_DESKTOP=openbox.
# BALLISTICS_SCREEN, where set, is the size of its screen (WIDTHxHEIGHT).
# Usage: on_xvfb.sh [--session-bus] [--desktop] PROGRAM [ARGUMENT...]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
. "$here/../scripts/displays.sh"

bus=false desktop=false
while true; do
    case ${1:-} in
        --session-bus) bus=true ;;
        --desktop) desktop=true ;;
        *) break ;;
    esac
    shift
done

new_scratch
start_xvfb "$work" "${BALLISTICS_SCREEN:-}" || exit 1
if $desktop; then
    start_desktop "$work" || { echo "no desktop of openbox and a panel"; exit 1; }
    export BALLISTICS_DESKTOP=openbox
fi
if $bus; then
    start_session_bus "$work" || { echo "no session bus with the accessibility bus"; exit 1; }
fi
export QT_QPA_PLATFORM=xcb
# In a sanitizer build, LeakSanitizer would report what Qt's xcb platform
# and libdbus keep to the end when they find no session bus (more of it
# with Qt 6.8); the same test programs check for the program's own leaks
# on the offscreen platform.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
status=0
"$@" || status=$?
if [ "$status" -ne 0 ]; then
    echo "-- Xvfb on $DISPLAY, less the numbers it found taken:"
    grep -v '^_XSERVTrans' "$work/xvfb.log" || true
fi
exit "$status"
