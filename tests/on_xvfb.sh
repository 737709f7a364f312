#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a Qt Test program as a real window on a virtual X display of its
# own, which the server chooses (-displayfd): the xcb platform, the X
# server's clipboard, its pixels and its focus.
# Usage: on_xvfb.sh PROGRAM [ARGUMENT...]
set -euo pipefail

# The server chooses the lowest number free in /tmp, and the clients of a
# local display try the abstract socket of that number first, which is
# shared by every /tmp of the machine: in a network namespace of their own
# (as root, or in a user namespace), no other server on the machine takes
# the clients, and in a /tmp of their own, nor the display. In a chroot,
# whose root is no mount point, a mount namespace cannot be had; its /tmp
# is its own already.
if [ -z "${ON_XVFB_PRIVATE:-}" ]; then
    export ON_XVFB_PRIVATE=1
    user=()
    [ "$(id -u)" -eq 0 ] || user=(--user --map-root-user)
    if unshare "${user[@]}" --mount --net true 2>/dev/null; then
        exec unshare "${user[@]}" --mount --net bash -c 'mount -t tmpfs tmpfs /tmp && exec "$0" "$@"' \
            "$0" "$@"
    elif unshare "${user[@]}" --net true 2>/dev/null; then
        exec unshare "${user[@]}" --net "$0" "$@"
    fi
    echo "on_xvfb.sh: no namespace of its own here; the display is the machine's" >&2
fi

here=$(cd "$(dirname "$0")" && pwd)
. "$here/../scripts/displays.sh"
for tool in Xvfb xdpyinfo; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done

new_scratch
# Only on its socket file, and no reset when the first client, the
# question whether it answers, leaves (see start_xvfb).
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -nolisten local -noreset \
    3>"$work/display" 2>"$work/xvfb.log" &
started() { [ -s "$work/display" ]; }
wait_until 30 "Xvfb to choose its display" started || { cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(tr -d ' \n' <"$work/display")"
wait_until 30 "Xvfb to answer on $DISPLAY" x_answers || { cat "$work/xvfb.log"; exit 1; }
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work
# In a sanitizer build: what libdbus keeps is not the program's.
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/xcb_lsan.supp
status=0
"$@" || status=$?
if [ "$status" -ne 0 ]; then
    echo "-- Xvfb on $DISPLAY:"
    cat "$work/xvfb.log"
fi
exit "$status"
