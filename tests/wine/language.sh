#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program writes its lines in the language of the user's
# Windows, whatever its environment says: a Russian Windows gets Russian
# with LANG=C, an English one English with LANG=ru_RU.UTF-8. Wine makes
# Windows' language of its own locale of messages; cmd's "set" then gives
# the program an environment apart from it, as a shell on Windows (MSYS,
# Git's bash) may.
# RUNNER is the command that starts a Windows program under Wine
# (tests/wine/run.sh with its arguments); LOCPATH holds the Russian locale.
# Usage: language.sh PROGRAM RUNNER...
set -uo pipefail
program=$1
run=("${@:2}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# With no display, a Wine that starts its desktop tries Wayland, whose
# library says on stderr that it has no XDG_RUNTIME_DIR: here it has one,
# with no compositor in it, and stderr is the program's alone.
export XDG_RUNTIME_DIR=$work
# Z: is the root of the Unix file system in every Wine prefix.
windows_program="Z:${program//\//\\}"

# Windows' language (Wine's locale) | the program's environment |
# arguments | status | first line of stdout | stderr
cases=(
    "ru_RU.UTF-8|LC_ALL=C LANG=C|--help|0|Использование: ballistics [ПАРАМЕТР]...|"
    "ru_RU.UTF-8|LC_ALL=C LANG=C|--bogus|2||ballistics: неизвестный параметр «--bogus»; см. «ballistics --help»"
    "C.UTF-8|LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 LANGUAGE=ru|--help|0|Usage: ballistics [OPTION]...|"
    "C.UTF-8|LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 LANGUAGE=ru|--bogus|2||ballistics: unknown option '--bogus'; see 'ballistics --help'"
)

failed=0
for entry in "${cases[@]}"; do
    IFS='|' read -r windows environment arguments status first stderr <<<"$entry"
    # cmd's line, a word to each argument: Wine quotes the program's path
    # if it has a space, and would escape quotes of a line of one word.
    command=()
    for setting in $environment; do
        command+=(set "$setting&&")
    done
    read -r -a words <<<"$arguments"
    command+=("$windows_program" "${words[@]}")
    env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE LC_ALL="$windows" LANG="$windows" \
        timeout 60 "${run[@]}" cmd /c "${command[@]}" >"$work/out" 2>"$work/err"
    got=$?
    # Windows ends its lines with CR LF.
    out=$(head -n 1 "$work/out" | tr -d '\r')
    err=$(tr -d '\r' <"$work/err")
    echo "[Windows $windows; $environment] ballistics $arguments: status $got, stdout: $out, stderr: $err"
    if [ "$got" -ne "$status" ] || [ "$out" != "$first" ] || [ "$err" != "$stderr" ]; then
        echo "  expected status $status, stdout: $first, stderr: $stderr"
        failed=1
    fi
done
exit $failed
