#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# With no display it can open, the program says which in one line on
# stderr, in Russian where the user's messages are, and exits with status
# 1: no abort, no core dump. On Linux the
# displays are X11's and Wayland's; on Windows, whose window platform
# needs no display, what is left to fail is a platform plugin missing.
# The Windows program runs through Wine: RUNNER is the command that starts
# it (tests/wine/run.sh with its arguments).
# LOCPATH, where given, holds the Russian locale named here.
# Usage: startup_failures.sh linux|windows PROGRAM [RUNNER...]
set -uo pipefail
system=$1 program=$2
run=("${@:3}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8
russian=LC_ALL=ru_RU.UTF-8

# A copy of the program whose qt.conf points at a plugin folder with no
# platform plugin that the case asks for, as on a machine without
# qt6-wayland, or a Windows folder without platforms\qwindows.dll.
mkdir -p "$work/bare/plugins/platforms"
bare=$work/bare/$(basename "$program")
cp "$program" "$bare"
printf '[Paths]\nPlugins = plugins\n' >"$work/bare/qt.conf"

runtime="$work/runtime"
mkdir -m 700 "$runtime"

# A dead X display that no server can hold: the program runs in network
# and mount namespaces of its own, where no other process's abstract
# socket is seen and /tmp/.X11-unix, where it is, is an empty file system;
# the rest of /tmp stays in sight, the program too where it was built
# there. Where the machine makes no such namespace, that case is skipped
# and the test says so.
dead=":0"
# A user namespace lets anyone make them; root, in a chroot where no user
# namespace is allowed, makes them without one.
alone=()
for own in "unshare --user --map-root-user" "unshare"; do
    read -r -a command <<<"$own"
    command+=(--net --mount sh -c '{ [ ! -d /tmp/.X11-unix ] || mount -t tmpfs none /tmp/.X11-unix; } && exec "$@"' sh)
    if "${command[@]}" true 2>/dev/null; then
        alone=("${command[@]}")
        break
    fi
done

# environment | program | the line expected on stderr; a program of
# "alone:PROGRAM" runs in those namespaces.
case $system in
    linux)
        cases=(
            "|$program|ballistics: cannot open an X display: DISPLAY is not set"
            "DISPLAY=$dead|alone:$program|ballistics: cannot open the X display \"$dead\""
            "WAYLAND_DISPLAY=no-such-compositor XDG_RUNTIME_DIR=$runtime|$program|ballistics: cannot open the Wayland display \"no-such-compositor\"; cannot open an X display: DISPLAY is not set"
            "QT_QPA_PLATFORM=xcb|$program|ballistics: cannot open an X display: DISPLAY is not set"
            "QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=$runtime|$bare|ballistics: the Qt platform plugin \"wayland\" is not installed"
            "$russian|$program|ballistics: не открывается дисплей X: переменная DISPLAY не задана"
            "$russian DISPLAY=$dead|alone:$program|ballistics: не открывается дисплей X «$dead»"
            "$russian WAYLAND_DISPLAY=no-such-compositor XDG_RUNTIME_DIR=$runtime|$program|ballistics: не открывается дисплей Wayland «no-such-compositor»; не открывается дисплей X: переменная DISPLAY не задана"
            "$russian QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=$runtime|$bare|ballistics: модуль платформы Qt «wayland» не установлен"
        )
        ;;
    windows)
        # The bare copy's plugin folder is the only one it is given.
        cases=(
            "QT_QPA_PLATFORM=xcb|$program|ballistics: the Qt platform plugin \"xcb\" is not installed"
            "QT_PLUGIN_PATH=$work/bare/plugins|$bare|ballistics: the Qt platform plugin \"windows\" is not installed"
            "$russian QT_QPA_PLATFORM=xcb|$program|ballistics: модуль платформы Qt «xcb» не установлен"
        )
        ;;
    *)
        echo "usage: startup_failures.sh linux|windows PROGRAM [RUNNER...]" >&2
        exit 2
        ;;
esac

failed=0 skipped=0
cd "$work" || exit 1
ulimit -c unlimited 2>/dev/null || true
for entry in "${cases[@]}"; do
    IFS='|' read -r environment binary expected <<<"$entry"
    read -r -a settings <<<"$environment"
    wrapper=()
    if [[ $binary = alone:* ]]; then
        binary=${binary#alone:}
        if [ ${#alone[@]} -eq 0 ]; then
            echo "[$environment] skipped: this machine makes no private network and mount namespace (unshare)"
            skipped=1
            continue
        fi
        wrapper=("${alone[@]}")
    fi
    # A program that opens its window where it should have failed ends
    # here with timeout's 124.
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "${settings[@]}" \
        timeout 30 "${wrapper[@]}" "${run[@]}" "$binary" >/dev/null 2>"$work/err"
    status=$?
    # Windows ends its lines with CR LF.
    err=$(tr -d '\r' <"$work/err")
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
if [ $failed -eq 0 ] && [ $skipped -ne 0 ]; then
    exit 77
fi
exit $failed
