#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's command line: --help and --version answer on stdout with
# or without a display, anything unknown is named on stderr with status 2
# (an option of another platform's plugin too), each in Russian where the
# user's messages are (the locale of messages and GNU's LANGUAGE; under
# Wine, the Windows language Wine makes of its locale), the toolkit's own
# options still reach the toolkit, and its own messages reach stderr. The Windows
# program runs through Wine: RUNNER is the command that starts it
# (tests/wine/run.sh with its arguments).
# LOCPATH, where given, holds the locales named here, which Wine must find.
# Usage: command_line.sh PROGRAM VERSION [RUNNER...]
set -uo pipefail
program=$1 version=$2
run=("${@:3}")
# Wine is slower to start a program than Linux.
up_seconds=2
[ ${#run[@]} -eq 0 ] || up_seconds=6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8 XDG_RUNTIME_DIR=$work

# environment | arguments | status | first line of stdout | stderr | a
# later line of stdout
cases=(
    "-|--help|0|Usage: ballistics [OPTION]...|"
    "-|-h|0|Usage: ballistics [OPTION]...|"
    "DISPLAY=:9999|--help|0|Usage: ballistics [OPTION]...|"
    "LC_ALL=ru_RU.UTF-8|--help|0|Использование: ballistics [ПАРАМЕТР]...|"
    "LC_ALL= LANG=ru_RU.UTF-8|-h|0|Использование: ballistics [ПАРАМЕТР]...|"
    "LC_ALL= LANG=de_DE.UTF-8 LC_MESSAGES=ru_RU.UTF-8|--help|0|Использование: ballistics [ПАРАМЕТР]...|"
    "LC_ALL= LANG=ru_RU.UTF-8 LC_MESSAGES=de_DE.UTF-8|--help|0|Usage: ballistics [OPTION]...|"
    "LC_ALL=de_DE.UTF-8|--help|0|Usage: ballistics [OPTION]...|"
    "LANG=ru_RU.UTF-8|--help|0|Usage: ballistics [OPTION]...|"
    "-|--version|0|ballistics $version||License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>."
    "-|-v|0|ballistics $version|"
    "LC_ALL=ru_RU.UTF-8|--version|0|ballistics $version||Лицензия GPLv3+: GNU GPL версии 3 или новее <https://gnu.org/licenses/gpl.html>."
    "LC_ALL=ru_RU.UTF-8|--frobnicate|2||ballistics: неизвестный параметр «--frobnicate»; см. «ballistics --help»"
    "LC_ALL=ru_RU.UTF-8 DISPLAY=:9999|numbers.txt|2||ballistics: лишний аргумент «numbers.txt»; см. «ballistics --help»"
    "LC_ALL=ru_RU.UTF-8|-platform offscreen -x|2||ballistics: неизвестный параметр «-x»; см. «ballistics --help»"
    "QT_QPA_PLATFORM=offscreen|--frobnicate|2||ballistics: unknown option '--frobnicate'; see 'ballistics --help'"
    "QT_QPA_PLATFORM=offscreen|numbers.txt|2||ballistics: unexpected argument 'numbers.txt'; see 'ballistics --help'"
    "-|-platform offscreen -style Fusion -x|2||ballistics: unknown option '-x'; see 'ballistics --help'"
    "-|--no-such-option|2||ballistics: unknown option '--no-such-option'; see 'ballistics --help'"
    "DISPLAY=:9999|--no-such-option|2||ballistics: unknown option '--no-such-option'; see 'ballistics --help'"
    "-|numbers.txt|2||ballistics: unexpected argument 'numbers.txt'; see 'ballistics --help'"
    "-|-style=Fusion --platform offscreen -reverse extra|2||ballistics: unexpected argument 'extra'; see 'ballistics --help'"
    "-|-style|2||ballistics: unknown option '-style'; see 'ballistics --help'"
    "-|-platform offscreen -display :0|2||ballistics: unknown option '-display'; see 'ballistics --help'"
)
# GNU's LANGUAGE, which Linux's programs follow in a real locale: the first
# of its languages that the program has. Windows' language, under Wine,
# is made of the locale alone (tests/wine/language.sh).
if [ ${#run[@]} -eq 0 ]; then
    cases+=(
        "LC_ALL= LANG=de_DE.UTF-8 LANGUAGE=ru:de|--help|0|Использование: ballistics [ПАРАМЕТР]...|"
        "LC_ALL= LANG=de_DE.UTF-8 LANGUAGE=fr_FR:ru_RU:de|--no-such-option|2||ballistics: неизвестный параметр «--no-such-option»; см. «ballistics --help»"
        "LC_ALL= LANG=ru_RU.UTF-8 LANGUAGE=en_GB:ru|--help|0|Usage: ballistics [OPTION]...|"
        "LC_ALL= LANG=ru_RU.UTF-8 LANGUAGE=fr|--help|0|Usage: ballistics [OPTION]...|"
        "LC_ALL=C LANGUAGE=ru|--help|0|Usage: ballistics [OPTION]...|"
    )
fi

failed=0
for entry in "${cases[@]}"; do
    IFS='|' read -r environment arguments status first stderr later <<<"$entry"
    read -r -a settings <<<"${environment/#-/}"
    read -r -a args <<<"$arguments"
    # A program that opens its window where it should have refused ends
    # here with timeout's 124.
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${settings[@]}" \
        timeout 30 "${run[@]}" "$program" "${args[@]}" >"$work/out" 2>"$work/err"
    got=$?
    # Windows ends its lines with CR LF.
    out=$(head -n 1 "$work/out" | tr -d '\r')
    err=$(tr -d '\r' <"$work/err")
    echo "[$environment] ballistics $arguments: status $got, stdout: $out, stderr: $err"
    if [ "$got" -ne "$status" ] || [ "$out" != "$first" ] || [ "$err" != "$stderr" ]; then
        echo "  expected status $status, stdout: $first, stderr: $stderr"
        failed=1
    fi
    if [ -n "$later" ] && ! tr -d '\r' <"$work/out" | grep -qxF -- "$later"; then
        echo "  expected on stdout the line: $later"
        failed=1
    fi
done

# The toolkit's own options open the window as usual, in their one-dash,
# two-dash and = forms: still up after a few seconds on the offscreen
# platform.
for arguments in "-platform offscreen -style Fusion" "--platform offscreen --style=Fusion -reverse"; do
    read -r -a args <<<"$arguments"
    timeout "$up_seconds" "${run[@]}" "$program" "${args[@]}" >/dev/null 2>&1
    got=$?
    echo "ballistics $arguments: status $got after $up_seconds s (124: still up)"
    [ "$got" -eq 124 ] || failed=1
done
# The toolkit's own messages of a start that succeeds reach stderr, as
# they would without the program's start-up guard, which holds them back
# while the toolkit looks for a display: here its plugin loader's search
# for the platform plugins, asked for by QT_DEBUG_PLUGINS. Written to
# stderr on every system, not to Windows' debugger.
QT_DEBUG_PLUGINS=1 QT_FORCE_STDERR_LOGGING=1 timeout "$up_seconds" "${run[@]}" "$program" \
    -platform offscreen >/dev/null 2>"$work/err"
got=$?
searched=$(grep -c 'checking directory path ".*platforms"' "$work/err")
echo "QT_DEBUG_PLUGINS=1 ballistics -platform offscreen: status $got after $up_seconds s," \
    "the platform plugins' folders said to be searched $searched times"
[ "$got" -eq 124 ] && [ "$searched" -gt 0 ] || failed=1
exit $failed
