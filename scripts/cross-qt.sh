#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The Qt, GMP and MPFR of the Windows (MinGW-w64) and browser (emscripten)
# builds, from Debian 13's source packages at the version of its Qt, built
# in the Debian 13 root of scripts/toolchain.sh (run from outside, the
# script runs itself there): fetches the sources into the cache's src/,
# where they stay (the downloads ship their copyright files), and builds
# cmake/crossqt, dated by the Qt source package's changelog.
# Usage: scripts/cross-qt.sh windows|web|all     builds what is not complete
#        scripts/cross-qt.sh --prefix windows|web  prints the folder, built or not
#        scripts/cross-qt.sh --check windows|web   succeeds where it is complete
# The folder, one path inside the root whoever builds, so that the same
# bytes come out: /var/cache/ballistics/qt-VERSION-windows or
# qt-VERSION-web-5 (one more whenever the browser's options change),
# complete once its stamp, written last, and the sources are there. A failed
# build goes on from its failed step (build-VERSION-TARGET beside it).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/env.sh"
in_toolchain_root || exec "$here/toolchain.sh" "$here/cross-qt.sh" "$@"
cache=/var/cache/ballistics
stamp=.ballistics-complete
usage() { echo "usage: scripts/cross-qt.sh windows|web|all | --prefix windows|web | --check windows|web" >&2; exit 2; }
version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
prefix_of() {
    [ -n "$version" ] || { echo "cross-qt: no qt6-base-dev, whose version names the folder" >&2; exit 1; }
    case $1 in windows) echo "$cache/qt-$version-windows" ;; web) echo "$cache/qt-$version-web-5" ;; *) usage ;; esac
}
dsc_of() { # PACKAGE [VERSION]: the newest .dsc of PACKAGE in src/
    find "$cache/src" -maxdepth 1 -name "${1}_${2:-*}.dsc" 2>/dev/null | sort -V | tail -n 1
}
complete() {
    [ -n "$version" ] && [ -f "$(prefix_of "$1")/$stamp" ] &&
        [ -n "$(dsc_of qt6-base "${version#*:}")" ] && [ -n "$(dsc_of gmp)" ] && [ -n "$(dsc_of mpfr4)" ]
}
case $# in
    1) ;;
    2) case $1 in --prefix) prefix_of "$2" && exit ;; --check) complete "$2"; exit ;; *) usage ;; esac ;;
    *) usage ;;
esac
case $1 in windows | web) targets=("$1") ;; all) targets=(windows web) ;; *) usage ;; esac
todo=()
for t in "${targets[@]}"; do
    if complete "$t"; then echo "cross-qt: the $t Qt is complete in $(prefix_of "$t")"; else todo+=("$t"); fi
done
[ ${#todo[@]} -gt 0 ] || exit 0
"$here/deps.sh" "${todo[@]/#/cross-}"
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)

# apt with a private state under the cache (the system's sources as deb-src
# entries, lists of its own), so that the system's apt stays as it is.
apt_options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$cache/apt/sources"
    -o "Dir::State::Lists=$cache/apt/lists" -o "Dir::Cache=$cache/apt/cache")
# apt's download sandbox user cannot enter root's home.
[ "$(id -u)" -ne 0 ] || apt_options+=(-o APT::Sandbox::User=root)
update_lists() {
    local f
    rm -rf "$cache/apt/sources"
    mkdir -p "$cache/apt/sources" "$cache/apt/lists/partial" "$cache/apt/cache/archives/partial"
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        case $f in
            *.sources) sed 's/^Types:.*/Types: deb-src/' "$f" ;;
            *) sed -n 's/^[[:space:]]*deb\([[:space:]]\)/deb-src\1/p' "$f" ;;
        esac >"$cache/apt/sources/${f##*/}"
    done
    # A source without a deb-src index only warns; the download says whether the package was found.
    apt-get "${apt_options[@]}" -qq update >"$cache/apt/update.log" 2>&1 || cat "$cache/apt/update.log" >&2
}
fetch() { # PACKAGE [VERSION]: its source package into src/, unless it is there
    local uri file hash dir=$cache/src/.download v=${2:-}
    [ -z "$(dsc_of "$1" "${v#*:}")" ] || return 0
    [ -n "${updated:-}" ] || { update_lists; updated=yes; }
    echo "cross-qt: downloading the source of $1${2:+ $2} from Debian"
    rm -rf "$dir" && mkdir -p "$dir"
    # apt checks each file against the archive's signed index.
    if ! (cd "$dir" && apt-get "${apt_options[@]}" -qq source --download-only "$1${2:+=$2}"); then
        # A mirror without the Debian part of mpfr4 (seen for 4.2.2-1): the
        # files one by one, each by its hash from the signed index; MPFR then
        # builds from its upstream tarball, checked against the .dsc.
        rm -rf "$dir" && mkdir -p "$dir"
        while read -r uri file _ hash; do
            /usr/lib/apt/apt-helper "${apt_options[@]}" download-file "${uri//\'/}" "$dir/$file" "$hash" ||
                [[ $1 = mpfr4 && $file = *.debian.tar.* ]] || exit 1
        done < <(apt-get "${apt_options[@]}" -qq source --print-uris "$1${2:+=$2}" | grep "^'")
        rm -f "$dir"/*.FAILED
    fi
    mv "$dir"/* "$cache/src/" && rmdir "$dir"
    [ -n "$(dsc_of "$1" "${v#*:}")" ] || { echo "cross-qt: no source package $1 ${2:-} in Debian's archive" >&2; exit 1; }
}
mkdir -p "$cache/src"
exec 9>"$cache/.src.lock"
flock 9
# Qt and GMP need Debian's part: Qt its patches, GMP's tarball, without its
# documentation, the patch that leaves that out of the build.
fetch qt6-base "$version"
fetch gmp
fetch mpfr4
exec 9>&-

# Every file's date, where a build writes one, is the day of this Qt's
# Debian source package (its changelog's latest entry).
SOURCE_DATE_EPOCH=$(tar -xJOf "$(dsc_of qt6-base "${version#*:}" | sed 's/\.dsc$/.debian.tar.xz/')" debian/changelog |
    dpkg-parsechangelog -l- -STimestamp)
export SOURCE_DATE_EPOCH

for t in "${todo[@]}"; do
    prefix=$(prefix_of "$t")
    build=$cache/build-${prefix#"$cache/qt-"}
    exec 8>"$build.lock"
    flock 8
    if [ ! -f "$prefix/$stamp" ]; then
        [ -d "$build" ] || rm -rf "$prefix"
        echo "cross-qt: [$t] building into $prefix with $CMAKE_BUILD_PARALLEL_LEVEL jobs (steps' logs: $build/ep/Stamp)"
        cmake -S "$here/../cmake/crossqt" -B "$build" -G Ninja -DCROSSQT_TARGET="$t" -DCROSSQT_PREFIX="$prefix" \
            -DCROSSQT_STAMP="$prefix/$stamp" -DCROSSQT_QT_DSC="$(dsc_of qt6-base "${version#*:}")" \
            -DCROSSQT_GMP_DSC="$(dsc_of gmp)" -DCROSSQT_MPFR_DSC="$(dsc_of mpfr4)" >/dev/null
        cmake --build "$build"
        rm -rf "$build"
        sed "s/^/cross-qt: [$t] /" "$prefix/$stamp"
    fi
    exec 8>&-
done
