#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# What a user downloads is the same bytes whoever builds it: the downloads
# built again from the same source, as the preset builds them, in a
# scratch build folder at another path, against the build's own, by
# tests/compare_downloads.sh.
#   windows: the installer and the zip, made by cpack from the build and
#            from the scratch build;
#   web:     the page's download, ballistics-VERSION-web.zip, of both.
# Usage: same_downloads.sh SOURCE-DIR BUILD-DIR windows|web
set -euo pipefail
export LC_ALL=C.UTF-8
source=$1 build=$2 platform=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$1"; exit 1; }

case $platform in
    windows) preset=windows-program targets=(ballistics) ;;
    web) preset=web targets=(ballistics_download) ;;
    *) fail "usage: same_downloads.sh SOURCE-DIR BUILD-DIR windows|web" ;;
esac
mapfile -t options < <(python3 "$source/tests/preset_options.py" "$source/CMakePresets.json" "$preset")
unset 'options[-1]'
# Another path, another length: nothing of the build folder's path may
# stay in what ships.
again=$work/another-build-folder
cmake -S "$source" -B "$again" "${options[@]}" -DBUILD_TESTING=OFF >"$work/configure.log" 2>&1 \
    || { cat "$work/configure.log"; fail "the scratch build's configure failed"; }
cmake --build "$again" --target "${targets[@]}" >"$work/build.log" 2>&1 \
    || { tail -n 40 "$work/build.log"; fail "the scratch build failed"; }

downloads() { # BUILD PACKAGES: the downloads of BUILD into PACKAGES
    mkdir -p "$2"
    if [ "$platform" = windows ]; then
        cpack --config "$1/CPackConfig.cmake" -B "$2/cpack" >"$2.log" 2>&1 || { cat "$2.log"; fail "cpack failed in $1"; }
        cp "$2"/cpack/ballistics-*-win64.exe "$2"/cpack/ballistics-*-win64.zip "$2/"
    else
        cp "$1"/ballistics-*-web.zip "$2/"
    fi
}
downloads "$build" "$work/a"
downloads "$again" "$work/b"

"$source/tests/compare_downloads.sh" "$work/a" "$work/b"
