#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program, cross-built with Debian 13's MinGW-w64 against Qt,
# GMP and MPFR built for Windows from Debian 13's sources, in the Debian 13
# root of scripts/toolchain.sh whatever this machine runs (the script runs
# itself there). The first run on a machine lays the root out and builds
# those into it (scripts/cross-qt.sh windows); later runs reuse them.
#
# Usage: scripts/windows.sh test    (the Windows pass of ./test.sh)
#        scripts/windows.sh run [ARGUMENT...]    (./run.sh windows)
#
# test: builds the "windows" preset, runs all its tests under Wine through
#   ctest (the Qt Test suite, the command line, the real window, the
#   installer and the zip, the same bytes from another build folder), all
#   in the root, and compares the bits of every result with this machine's
#   Linux build's (BALLISTICS_DIGEST_RANDOM pseudo-random inputs per
#   formula, 100000 by default). Where the root has no Qt for Windows yet
#   and the machine has fewer than 8 cores, it says so and skips the pass
#   (scripts/env.sh's cross_qt).
# run: builds the program alone and opens its window under Wine, in a Wine
#   prefix of its own in the root's home, on this machine's display.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/env.sh

usage() {
    echo "usage: scripts/windows.sh test | run [ARGUMENT...]" >&2
    exit 2
}
[ $# -ge 1 ] || usage
command=$1
shift
case $command in test | run) ;; *) usage ;; esac

random=${BALLISTICS_DIGEST_RANDOM:-100000}
digest=build/windows/results.digest
if ! in_toolchain_root; then
    [ "$command" = test ] || exec scripts/toolchain.sh scripts/windows.sh "$command" "$@"
    ! too_few_cores windows || exit 0
    rm -f "$digest"
    scripts/toolchain.sh scripts/windows.sh test
    # Skipped there: no Qt for Windows, and too few cores to build it.
    [ -f "$digest" ] || exit 0
    echo "== the Windows results: the same bits as Linux's"
    ./scripts/deps.sh test
    if [ ! -f build/test/CMakeCache.txt ]; then
        cmake --preset test >/dev/null
    fi
    cmake --build --preset test --target results_digest
    # The pictures of the commands hold the axes' numbers, drawn in each
    # platform's fonts; the paths' pictures and every number are compared.
    exec tests/same_bits.sh --except "picture row" build/test/tests/results_digest "$digest" --random "$random"
fi

./scripts/deps.sh windows
if [ "$command" = run ]; then
    BALLISTICS_WINDOWS_QT=$(./scripts/cross-qt.sh --prefix windows)
    export BALLISTICS_WINDOWS_QT
    ./scripts/cross-qt.sh windows
else
    cross_qt windows BALLISTICS_WINDOWS_QT || exit 0
fi
cross_build_folder build/windows "$BALLISTICS_WINDOWS_QT/lib/cmake/Qt6/qt.toolchain.cmake"

if [ "$command" = run ]; then
    cmake --preset windows >/dev/null
    cmake --build --preset windows-program
    export WINEPREFIX=${XDG_CACHE_HOME:-$HOME/.cache}/ballistics/wine WINEDEBUG=-all
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        mkdir -p "${WINEPREFIX%/*}"
        wine wineboot --init >/dev/null 2>&1
        # The window's faces where Windows has them: Wine's MS Sans Serif
        # (fonts-wine) in the Fonts folder, and Liberation Serif, of its
        # metrics, for Times New Roman, which Wine lacks.
        ln -sf /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Times New Roman' \
            /d 'Liberation Serif' /f >/dev/null 2>&1
    fi
    exec wine build/windows/ballistics.exe "$@"
fi

echo "== the Windows build, its tests under Wine"
# The tests open their windows on displays of their own.
env -u DISPLAY -u WAYLAND_DISPLAY cmake --workflow --preset windows
ls -l build/windows/packages/ballistics-*-win64.*

# Its results under Wine, which runs here alone, for the comparison
# outside.
build/windows/results_digest.sh --random "$random" >"$digest.new"
mv "$digest.new" "$digest"
