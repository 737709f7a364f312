#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# No output goes stale: in a scratch copy of the source tree, built and
# installed once, each file the build makes from a template of the tree
# (the metainfo, the changelog, the compressed manual pages in English and
# Russian, the version that --version prints) is edited in turn, and after
# a plain `cmake --build`, without configuring by hand, the file installed
# again carries the edit. Then the project's version and release date,
# written once in the top CMakeLists.txt, are changed, and every one of
# those files carries the new ones: none of them writes either by hand.
# Usage: generated_files.sh SOURCE-DIR
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
: "${CMAKE_BUILD_PARALLEL_LEVEL:=2}"
export CMAKE_BUILD_PARALLEL_LEVEL

fail() {
    echo "$1"
    exit 1
}

tar -C "$source" --exclude='./build*' --exclude=./.git -cf - . | (mkdir "$work/src" && tar -C "$work/src" -xf -)
template() { # NAME: the one template of that name in the copy
    local found
    found=$(find "$work/src" -name "$1" -not -path '*/build*')
    [ "$(printf '%s\n' "$found" | grep -c .)" -eq 1 ] || fail "not one $1 in the tree: $found"
    printf '%s\n' "$found"
}
metainfo=$(template io.github.ballistics.Ballistics.metainfo.xml.in)
changelog=$(template changelog.in)
manual=$(template ballistics.1.in)
russian=$(template ballistics.ru.1.in)
version=$(template version.h.in)
project=$work/src/CMakeLists.txt

cmake -S "$work/src" -B "$work/build" -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=OFF \
    -DBALLISTICS_BENCHMARKS=OFF -DBALLISTICS_HOMEPAGE=https://example.org/ballistics \
    >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; fail "the scratch configure failed"; }
build_and_install() { # PREFIX
    cmake --build "$work/build" >"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log"; fail "the scratch build failed"; }
    cmake --install "$work/build" --prefix "$1" >"$work/install.log" 2>&1 ||
        { cat "$work/install.log"; fail "the scratch install failed"; }
}
build_and_install "$work/before"

installed() { # PREFIX: the generated files as installed, one text
    cat "$1/share/metainfo/io.github.ballistics.Ballistics.metainfo.xml"
    zcat "$1/share/doc/ballistics/changelog.gz" "$1/share/man/man1/ballistics.1.gz" \
        "$1/share/man/ru/man1/ballistics.1.gz"
    env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 "$1/bin/ballistics" --version
}
installed "$work/before" >"$work/before.txt"
grep -q 'https://example.org/ballistics' "$work/before.txt" || fail "the metainfo has no home page"
if grep -q edited-template "$work/before.txt"; then
    fail "the files carry the edit before it is made"
fi

# One template edited at a time, each followed by a build and a fresh
# install: an edit that makes CMake configure anew would make every other
# file anew too, and hide one that would not.
edit() { # NAME
    case $1 in
        metainfo) sed -i 's|<launchable type="desktop-id">|<!-- metainfo edited-template -->\n  &|' "$metainfo" ;;
        changelog) sed -i '1s|^|changelog edited-template\n|' "$changelog" ;;
        manual) printf '%s\n' '.\" manual edited-template' >>"$manual" ;;
        russian) printf '%s\n' '.\" russian edited-template' >>"$russian" ;;
        version) sed -i 's|"@PROJECT_VERSION@"|"@PROJECT_VERSION@ version edited-template"|' "$version" ;;
    esac
}
status=0
for file in metainfo changelog manual russian version; do
    edit $file
    build_and_install "$work/after-$file"
    installed "$work/after-$file" >"$work/after.txt"
    if grep -q "$file edited-template" "$work/after.txt"; then
        echo "the $file as installed carries its template's edit"
    else
        echo "the $file as installed is stale: its template's edit is not in it"
        status=1
    fi
done

# A new version and release date, in the one place each is written.
grep -q '^project(ballistics VERSION [0-9.]*$' "$project" || fail "no project version in $project"
grep -q '^set(BALLISTICS_RELEASE_DATE [0-9-]*)$' "$project" || fail "no release date in $project"
sed -i -e 's/^project(ballistics VERSION [0-9.]*$/project(ballistics VERSION 7.8.9/' \
    -e 's/^set(BALLISTICS_RELEASE_DATE [0-9-]*)$/set(BALLISTICS_RELEASE_DATE 2031-02-03)/' "$project"
build_and_install "$work/after-release"
prefix=$work/after-release
while IFS='|' read -r what file pattern; do
    if ! { case $file in *.gz) zcat "$prefix/$file" ;; *) cat "$prefix/$file" ;; esac } | grep -q -- "$pattern"; then
        echo "the $what does not carry the new version and date: no $pattern in $file"
        status=1
    fi
done <<'CARRIED'
metainfo|share/metainfo/io.github.ballistics.Ballistics.metainfo.xml|<release version="7.8.9" date="2031-02-03"/>
changelog's top entry|share/doc/ballistics/changelog.gz|^ballistics (7.8.9) unstable
changelog's date|share/doc/ballistics/changelog.gz|  Mon, 03 Feb 2031 00:00:00 +0000$
English manual page|share/man/man1/ballistics.1.gz|^\.TH BALLISTICS 1 2031-02-03 "ballistics 7.8.9"
Russian manual page|share/man/ru/man1/ballistics.1.gz|^\.TH BALLISTICS 1 2031-02-03 "ballistics 7.8.9"
CARRIED
got=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/ballistics" --version | head -n 1)
# (version.h.in still carries its edit from above.)
[[ $got == "ballistics 7.8.9"* ]] || { echo "--version says $got, not ballistics 7.8.9"; status=1; }
[ $status -ne 0 ] || echo "every generated file carries the version and the date of CMakeLists.txt"
exit $status
