#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# What a user downloads is the same bytes whoever builds it: the downloads
# built again, as the preset builds them, from a copy of the source (the
# files of the checkout, fresh times on them) in a scratch build folder,
# both at other paths, against the build's own, by
# tests/compare_downloads.sh. SOURCE_DATE_EPOCH, which the copy, without
# its git history, needs, is the date the build took; it is given to the
# configure alone, so that the build dates what it makes by itself.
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
date=${SOURCE_DATE_EPOCH:?the date the build took}
unset SOURCE_DATE_EPOCH
mapfile -t options < <(python3 "$source/tests/preset_options.py" "$source/CMakePresets.json" "$preset")
unset 'options[-1]'
# Other paths, of other lengths: nothing of the folders' paths, nor the
# times of the files, may stay in what ships.
copy=$work/another-source-folder
again=$work/another-build-folder
mkdir -p "$copy"
git -C "$source" ls-files -z --cached --others --exclude-standard \
    | tar -C "$source" --null --ignore-failed-read -T - -cf - 2>/dev/null | tar -C "$copy" -xmf -
SOURCE_DATE_EPOCH=$date cmake -S "$copy" -B "$again" "${options[@]}" -DBUILD_TESTING=OFF >"$work/configure.log" 2>&1 \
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
