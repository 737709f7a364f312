# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# What the tree's scripts share, sourced by each (". scripts/env.sh"):
# the jobs of CMake's builds and of ctest, all cores unless the caller set
# CMAKE_BUILD_PARALLEL_LEVEL or CTEST_PARALLEL_LEVEL; Wine without the
# prompt to install its .NET and HTML engines, which nothing here uses;
# need_tools; debian_mirror; in_toolchain_root; cross_qt.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

# need_tools TOOL...: ends the script where one of them is missing.
need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || {
            echo "missing $tool"
            exit 1
        }
    done
}

# debian_mirror: the Debian mirror that apt on this machine uses.
debian_mirror() {
    local mirror
    mirror=$(awk '/^URIs:/ && $2 !~ /security/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
    [ -n "$mirror" ] || mirror=$(awk '/^deb / && $2 !~ /security/ {print $2; exit}' /etc/apt/sources.list 2>/dev/null || true)
    [ -n "$mirror" ] || { echo "no Debian mirror found in /etc/apt" >&2; return 1; }
    echo "$mirror"
}

# debootstrap_minbase RELEASE FOLDER MIRROR LOG: a minimal Debian of that
# release laid out in FOLDER, its output in LOG; a mirror that fails to
# hand over a package (one being replaced as it syncs) is tried twice
# more, a minute apart. On failure the end of the log is shown.
debootstrap_minbase() {
    local attempt
    for attempt in 1 2 3; do
        rm -rf "$2"
        debootstrap --variant=minbase "$1" "$2" "$3" >"$4" 2>&1 && return 0
        tail -n 1 "$4"
        [ "$attempt" -eq 3 ] || { echo "debootstrap failed, attempt $attempt of 3; once more in a minute"; sleep 60; }
    done
    tail -n 20 "$4"
    return 1
}

# in_toolchain_root: whether this runs inside the Debian 13 root of
# scripts/toolchain.sh, where the downloads are built.
in_toolchain_root() {
    [ -f /etc/ballistics-toolchain ]
}

# too_few_cores windows|web: whether the pass of that target is to be
# skipped before the Debian 13 root is even laid out: on a machine with
# fewer than 8 cores that has no root yet, and so no Qt built in one (it
# says so; cross_qt decides inside a root).
too_few_cores() {
    local scripts root
    scripts=$(dirname "${BASH_SOURCE[0]}")
    root=$("$scripts/toolchain.sh" --path)
    [ "$(nproc)" -lt 8 ] && [ ! -d "$root" ] || return 1
    echo "== $1: skipped. There is no Debian 13 root ($root) with a Qt for $1; laying it out and" \
        "building that Qt takes 10 to 20 minutes on 15 cores, this machine has $(nproc)." \
        "scripts/cross-qt.sh $1 builds it once, and the next run makes this pass."
}

# cross_build_folder FOLDER TOOLCHAIN-FILE: FOLDER made anew where it was
# configured with another toolchain file (another Qt: the host's of
# earlier trees) or another generator than the cross presets' Ninja,
# neither of which CMake changes in a folder once configured.
cross_build_folder() {
    local cache=$1/CMakeCache.txt
    [ -f "$cache" ] || return 0
    if ! grep -qx "CMAKE_TOOLCHAIN_FILE:[A-Z]*=$2" "$cache" || ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$cache"; then
        echo "== $1 was configured with another Qt or generator: made anew"
        rm -rf "$1"
    fi
}

# cross_qt windows|web VARIABLE: exports VARIABLE, the folder of the
# target's Qt of scripts/cross-qt.sh, built first where it is not
# complete; a build that fails ends the script. On a machine with fewer
# than 8 cores that build would take well over an hour: there it says so
# and returns 1, and the caller skips its pass.
cross_qt() {
    local scripts prefix
    scripts=$(dirname "${BASH_SOURCE[0]}")
    prefix=$("$scripts/cross-qt.sh" --prefix "$1") || exit 1
    if ! "$scripts/cross-qt.sh" --check "$1" && [ "$(nproc)" -lt 8 ]; then
        echo "== $1: skipped. The cache has no Qt for $1 ($prefix); building it from" \
            "Debian's sources takes 10 to 20 minutes on 15 cores, this machine has $(nproc)." \
            "scripts/cross-qt.sh $1 builds it once, and the next run makes this pass."
        return 1
    fi
    "$scripts/cross-qt.sh" "$1" || exit 1
    export "$2=$prefix"
}
