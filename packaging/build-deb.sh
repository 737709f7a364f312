#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package as Debian builds its own: with the flags of
# dpkg-buildflags and every hardening feature, SOURCE_DATE_EPOCH taken
# from the last commit, and the tests of the numeric results run on that
# very build. Two runs on one commit give the same bytes.
# Usage: packaging/build-deb.sh BUILD-DIR -DBALLISTICS_MAINTAINER="Name <address>" [-DBALLISTICS_HOMEPAGE=URL] [cmake options]
set -euo pipefail
[ $# -ge 1 ] || { sed -n 's/^# Usage: //p' "$0"; exit 2; }
source=$(cd "$(dirname "$0")/.." && pwd)
build=$1
shift
mkdir -p "$build"
build=$(cd "$build" && pwd)
. "$source/scripts/env.sh"

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    if git -C "$source" rev-parse --git-dir >/dev/null 2>&1; then
        SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct)
    else
        # Outside a git checkout: the date of the changelog's latest entry.
        released=$(sed -n 's/^ -- .*  \(.*\)$/\1/p' "$source/packaging/changelog.in" | head -n 1)
        SOURCE_DATE_EPOCH=$(date -d "$released" +%s)
    fi
fi
export SOURCE_DATE_EPOCH
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(cd "$source" && dpkg-buildflags --export=sh)"
# CMake reads no CPPFLAGS: the preprocessor's flags (fortify among them) go
# with the compiler's. Paths of the build folder stay out of the binary;
# quoted for the shell that runs each compile, as one argument even where
# the folder's path has blanks.
export CFLAGS="$CPPFLAGS $CFLAGS '-ffile-prefix-map=$build=.'"
export CXXFLAGS="$CPPFLAGS $CXXFLAGS '-ffile-prefix-map=$build=.'"

cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
    -DBUILD_TESTING=ON -DBALLISTICS_BENCHMARKS=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
    -DCMAKE_STRIP="$source/packaging/strip.sh" "$@" >/dev/null
cmake --build "$build" --target ballistics ballistics_docs result_tests
ctest --test-dir "$build" --label-regex results --output-on-failure
(cd "$build" && cpack -G DEB)
