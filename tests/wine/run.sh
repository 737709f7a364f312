#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a program of the Windows build under Wine: CTest's emulator for
# the cross-built tests, and the tests' way of starting the program.
# Usage: run.sh PREFIX DLL-FOLDERS PLUGIN-FOLDER FONT-FOLDER PROGRAM [ARGUMENT...]
#   PREFIX         the Wine prefix, made once per test run (prefix.sh)
#   DLL-FOLDERS    where Windows looks for DLLs after the program's own
#                  folder, ':' between folders, as in PATH
#   PLUGIN-FOLDER  Qt's plugins, the offscreen platform among them
#   FONT-FOLDER    the fonts of the offscreen platform, which looks in one
#                  folder only; the window platform takes Windows' own
# Wine hands the program no QT_* variable: each goes as WINEQT_*, which
# Wine hands on as QT_*. A Qt Test program writes its report to a file,
# since Wine loses what it writes to a pipe, and the report is printed
# when it ends; its status is the program's.
set -uo pipefail
[ $# -ge 5 ] || {
    echo "usage: run.sh PREFIX DLL-FOLDERS PLUGIN-FOLDER FONT-FOLDER PROGRAM [ARGUMENT...]" >&2
    exit 2
}
prefix=$1 dlls=$2 plugins=$3 fonts=$4 program=$5
shift 5

export WINEPREFIX=$prefix WINEPATH=${dlls//:/;} WINEDEBUG=${WINEDEBUG:--all}
. "$(dirname "$0")/../../scripts/env.sh"
for name in $(compgen -e); do
    case $name in
        QT_*) export "WINE$name=${!name}" && unset "$name" ;;
    esac
done
# A plugin folder the caller gives comes first.
export WINEQT_PLUGIN_PATH=${WINEQT_PLUGIN_PATH:-$plugins}
# Qt reads its font folder in Windows' ANSI code page, which has no
# Cyrillic: the fonts go as C:\fonts, a link in the prefix, whatever the
# build folder's name.
if [ -z "${WINEQT_QPA_FONTDIR:-}" ]; then
    [ -e "$prefix/drive_c/fonts" ] || ln -s "$fonts" "$prefix/drive_c/fonts" 2>/dev/null || true
    export WINEQT_QPA_FONTDIR='C:\fonts'
fi

# A program of Wine's own (cmd, reg) is not a file here.
if [ ! -f "$program" ] || ! grep -q --text Qt6Test.dll "$program"; then
    exec wine "$program" "$@"
fi
report=$(mktemp)
trap 'rm -f "$report"' EXIT
# Z: is the root of the Unix file system in every Wine prefix.
wine "$program" -o "Z:$report,txt" "$@"
status=$?
tr -d '\r' <"$report"
exit $status
