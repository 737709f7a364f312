#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-builds the Qt the program needs (qtbase's Core, Gui, Widgets, Test,
# and PrintSupport on Windows), and GMP with MPFR, for Windows (MinGW-w64)
# and for the browser (emscripten), from Debian's own source packages at
# the version of the host's Qt, whose moc, rcc and uic the builds use.
#
# Usage: scripts/cross-qt.sh windows|web|all
#        scripts/cross-qt.sh --prefix windows|web   (the folder, built or not)
#
# Each target goes into a folder of the cache, outside the tree:
#   ${XDG_CACHE_HOME:-$HOME/.cache}/ballistics/qt-VERSION-TARGET
# (qt-VERSION-web-N for the web, N the revision of its options below: a Qt
# built with other options is another folder) with qt-cmake in its bin/, and libgmp.a, libmpfr.a and their headers
# beside Qt's. A folder is complete once its stamp file is there, written
# last, after the check programs of scripts/crosscheck ran: a run that
# finds the stamp does nothing, one that does not builds the folder anew.
# The source packages stay in the cache's src/, so a rebuild needs no
# network; the build folders go once their target is installed.
#
# Packages come from Debian through apt-get, as root or through sudo.
# CROSS_QT_JOBS sets the compile jobs (both targets together), 10 at most
# by default.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
me=cross-qt

usage() {
    echo "usage: scripts/cross-qt.sh windows|web|all, or --prefix windows|web" >&2
    exit 2
}
print_prefix=no
if [ $# -eq 2 ] && [ "$1" = --prefix ]; then
    print_prefix=yes
    shift
fi
[ $# -eq 1 ] || usage
case $1 in
    windows | web) targets=("$1") ;;
    all) targets=(windows web) ;;
    *) usage ;;
esac

cache=${XDG_CACHE_HOME:-$HOME/.cache}/ballistics
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

# What each target's build and checks need from Debian.
common_packages=(
    # Qt's host tools (moc, rcc, uic) and CMake packages, which the cross
    # builds use instead of building their own
    qt6-base-dev qt6-base-dev-tools
    # fetching and unpacking Debian's source packages
    dpkg-dev xz-utils
    # Qt's build
    cmake ninja-build perl python3
    # GMP's and MPFR's build: GMP's Debian patch changes its configure.ac,
    # and GMP runs a few generators built for this machine
    make gcc autoconf automake libtool m4
)
windows_packages=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    # the checks: the programs under Wine, text in the Liberation fonts
    wine wine64 fonts-liberation2
)
web_packages=(emscripten nodejs)

say() {
    echo "$me: $*"
}

fail() {
    echo "$me: $*" >&2
    exit 1
}

install_packages() {
    local p missing=()
    for p in "$@"; do
        if ! dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null | grep -qx installed; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    command -v apt-get >/dev/null || fail "needs apt-get (Debian) to install ${missing[*]}"
    say "installing ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 \
        install -y -qq --no-install-recommends "${missing[@]}"
}

host_qt_version() {
    dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true
}

# The revision of the web's options (configure_qt, drop_wasm_fonts): one
# more whenever they change.
web_revision=2

# What names a target's folder, its build folder and its lock.
key_of() { # TARGET
    case $1 in
        web) echo "$qt_version-web-$web_revision" ;;
        *) echo "$qt_version-$1" ;;
    esac
}

prefix_of() { # TARGET
    echo "$cache/qt-$(key_of "$1")"
}

stamp_of() { # TARGET
    echo "$(prefix_of "$1")/.ballistics-complete"
}

qt_version=$(host_qt_version)
if [ $print_prefix = yes ]; then
    [ -n "$qt_version" ] || fail "qt6-base-dev is not installed: no Qt version names the folder"
    prefix_of "$1"
    exit 0
fi

# A complete cache: one line, and nothing else to do. Complete means the
# Qt built for each target and the sources it was built from, whose
# copyright files the Windows packages ship; where those went, the run
# below fetches them again and finds the Qt built.
has_sources() {
    [ -f "$cache/src/qt6-base_${qt_version#*:}.dsc" ] &&
        [ -n "$(find "$cache/src" -maxdepth 1 -name 'gmp_*.dsc' -print -quit 2>/dev/null)" ] &&
        [ -n "$(find "$cache/src" -maxdepth 1 -name 'mpfr4_*.dsc' -print -quit 2>/dev/null)" ]
}
if [ -n "$qt_version" ]; then
    built=()
    for t in "${targets[@]}"; do
        [ -f "$(stamp_of "$t")" ] && built+=("$t")
    done
    if [ ${#built[@]} -eq ${#targets[@]} ] && has_sources; then
        if [ ${#targets[@]} -eq 1 ]; then
            say "the $1 Qt $qt_version is already built in $(prefix_of "$1")"
        else
            say "the windows and web Qt $qt_version are already built in $(prefix_of windows) and $(prefix_of web)"
        fi
        exit 0
    fi
fi

packages=("${common_packages[@]}")
for t in "${targets[@]}"; do
    case $t in
        windows) packages+=("${windows_packages[@]}") ;;
        web) packages+=("${web_packages[@]}") ;;
    esac
done
install_packages "${packages[@]}"
qt_version=$(host_qt_version)
[ -n "$qt_version" ] || fail "qt6-base-dev is not installed"

jobs=${CROSS_QT_JOBS:-$(($(nproc) < 10 ? $(nproc) : 10))}
mkdir -p "$cache/src"

# --- Debian's source packages ------------------------------------------------

# apt with a private state under the cache: the system's sources, as
# deb-src entries, and lists of its own, so that the system's apt
# configuration stays as it is.
private_apt() {
    local opts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$cache/apt/sources"
        -o "Dir::State::Lists=$cache/apt/lists" -o "Dir::Cache=$cache/apt/cache")
    # apt's download sandbox user cannot enter root's home.
    [ "$(id -u)" -ne 0 ] || opts+=(-o APT::Sandbox::User=root)
    apt-get "${opts[@]}" "$@"
}

write_source_entries() {
    local f name
    rm -rf "$cache/apt/sources"
    mkdir -p "$cache/apt/sources" "$cache/apt/lists/partial" "$cache/apt/cache/archives/partial"
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        name=$(basename "$f")
        case $f in
            *.sources) sed 's/^Types:.*/Types: deb-src/' "$f" >"$cache/apt/sources/$name" ;;
            *) sed -n 's/^[[:space:]]*deb\([[:space:]]\)/deb-src\1/p' "$f" >"$cache/apt/sources/${name%.list}-$name" ;;
        esac
    done
}

# apt-helper, with the private apt's options, fetches one file by its
# URI and checks it against the hash it is given.
private_apt_helper() {
    local opts=()
    [ "$(id -u)" -ne 0 ] || opts+=(-o APT::Sandbox::User=root)
    /usr/lib/apt/apt-helper "${opts[@]}" "$@"
}

# The Debian part of a source package: the debian/ folder with its
# patches, beside the upstream tarball.
is_debian_part() { # FILE
    case $1 in
        *.debian.tar.* | *.diff.gz) return 0 ;;
        *) return 1 ;;
    esac
}

# dsc_checksums DSC: the "SHA256  FILE" lines of the files a .dsc names,
# for sha256sum -c.
dsc_checksums() {
    sed -n '/^Checksums-Sha256:/,/^[^ ]/s/^ \([0-9a-f]\{64\}\) [0-9]* \(.*\)$/\1  \2/p' "$1"
}

# An installed Debian package built from that very source version carries
# the source's copyright file: the notice that ships with the program,
# where Debian's part is missing.
copy_installed_copyright() { # PACKAGE VERSION TARGET
    local binary
    binary=$(dpkg-query -W -f='${db:Status-Status} ${source:Package} ${source:Version} ${Package}\n' 2>/dev/null |
        awk -v p="$1" -v v="$2" '$1 == "installed" && $2 == p && $3 == v { print $4; exit }')
    [ -n "$binary" ] && [ -f "/usr/share/doc/$binary/copyright" ] &&
        cp "/usr/share/doc/$binary/copyright" "$3"
}

# fetch_by_uri PACKAGE[=VERSION] UPSTREAM: in the current folder, the files of the
# source package PACKAGE (of VERSION) fetched one by one, each checked against its hash in
# the archive's signed index. Where Debian's part alone cannot be fetched
# (not found, not damaged) and UPSTREAM is "upstream-ok", the .dsc and the
# upstream tarball do, the tarball checked against the .dsc as well.
fetch_by_uri() {
    local wanted=$1 upstream=$2 uri name size hash dsc='' debian_part='' missing=() version
    while read -r uri name size hash; do
        uri=${uri#\'} uri=${uri%\'}
        [[ $name = *.dsc ]] && dsc=$name
        is_debian_part "$name" && debian_part=$name
        private_apt_helper download-file "$uri" "$PWD/$name" "$hash" >"$name.log" 2>&1 || {
            # A file that came but does not match is never taken.
            [ ! -e "$name.FAILED" ] || {
                cat "$name.log" >&2
                return 1
            }
            missing+=("$name")
        }
        rm -f "$name.log"
    done < <(private_apt -qq source --print-uris "$wanted" | grep "^'")
    [ -n "$dsc" ] || return 1
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$upstream" != upstream-ok ] || [ "${missing[*]}" != "$debian_part" ]; then
        echo "cannot fetch ${missing[*]}" >&2
        return 1
    fi
    dsc_checksums "$dsc" | grep -v "  $debian_part\$" | sha256sum --quiet -c - || return 1
    version=$(sed -n 's/^Version: //p' "$dsc")
    copy_installed_copyright "${wanted%%=*}" "$version" "${dsc%.dsc}.copyright" || true
    say "Debian's $debian_part cannot be fetched: ${wanted%%=*} builds from its upstream tarball alone, checked against the signed index and $dsc"
}

updated=no
qt_dsc='' gmp_dsc='' mpfr_dsc=''
# fetch_source VAR PACKAGE VERSION UPSTREAM: sets VAR to the newest .dsc
# of PACKAGE in src/ (of VERSION, unless it is empty), downloaded first if
# there is none. UPSTREAM "upstream-ok" lets a package whose Debian part
# is missing from the archive build from its upstream tarball.
fetch_source() {
    local var=$1 package=$2 version=$3 upstream=$4 pattern dsc wanted
    pattern="${package}_*.dsc"
    [ -n "$version" ] && pattern="${package}_${version#*:}.dsc"
    wanted=$package${version:+=$version}
    dsc=$(find "$cache/src" -maxdepth 1 -name "$pattern" | sort -V | tail -n 1)
    if [ -z "$dsc" ]; then
        if [ $updated = no ]; then
            write_source_entries
            # A source that has no deb-src index only warns here; the
            # download below says whether the package was found.
            private_apt -qq update >"$cache/apt/update.log" 2>&1 || cat "$cache/apt/update.log" >&2
            updated=yes
        fi
        rm -rf "$cache/src/.download"
        mkdir -p "$cache/src/.download"
        say "downloading the source of $package${version:+ $version} from Debian"
        # apt checks each file against the archive's signed index.
        if ! (cd "$cache/src/.download" && private_apt -qq source --download-only "$wanted"); then
            say "fetching the files of $package one by one"
            rm -rf "$cache/src/.download"
            mkdir -p "$cache/src/.download"
            (cd "$cache/src/.download" && fetch_by_uri "$wanted" "$upstream") ||
                fail "cannot download the source package $package${version:+ $version} from Debian's archive"
        fi
        mv "$cache/src/.download"/* "$cache/src/"
        rmdir "$cache/src/.download"
        dsc=$(find "$cache/src" -maxdepth 1 -name "$pattern" | sort -V | tail -n 1)
        [ -n "$dsc" ] || fail "no .dsc for $package after the download"
    fi
    printf -v "$var" %s "$dsc"
}

# One run at a time fetches.
exec 9>"$cache/.src.lock"
flock 9
# Qt and GMP need Debian's part: Qt its patches, GMP's tarball, without
# its documentation, the patch that leaves the documentation out of the
# build. MPFR builds from its upstream tarball as it is.
fetch_source qt_dsc qt6-base "$qt_version" strict
fetch_source gmp_dsc gmp '' strict
fetch_source mpfr_dsc mpfr4 '' upstream-ok
exec 9>&-

# --- one target ----------------------------------------------------------------

# step LOG WHAT COMMAND...: runs COMMAND with its output in LOG; on failure
# shows the end of LOG.
step() {
    local log=$1 what=$2
    shift 2
    say "[$target] $what (log: $log)"
    if ! "$@" >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        fail "[$target] failed: $what; the build folder $build is kept"
    fi
}

# unpack DSC DIR [UPSTREAM]: the source with Debian's patches applied;
# dpkg-source checks every file against the checksums of the .dsc. With
# UPSTREAM "upstream-ok" and Debian's part missing from src/, the upstream
# tarball alone, checked against the .dsc in the same way.
unpack() {
    local dsc=$1 dir=$2 upstream=${3:-strict} part='' orig=() name
    rm -rf "$dir"
    while read -r _ name; do
        if is_debian_part "$name"; then
            part=$name
        elif [[ $name = *.orig.tar.* && $name != *.asc ]]; then
            orig+=("$name")
        fi
    done < <(dsc_checksums "$dsc")
    if [ "$upstream" != upstream-ok ] || [ -z "$part" ] || [ -f "$(dirname "$dsc")/$part" ] ||
        [ ${#orig[@]} -ne 1 ]; then
        dpkg-source --no-copy -x "$dsc" "$dir"
        return
    fi
    (cd "$(dirname "$dsc")" && dsc_checksums "$dsc" | grep -v "  $part\$" | sha256sum --quiet -c -) ||
        return 1
    echo "$(basename "$dsc"): no $part, the upstream tarball ${orig[0]} alone"
    mkdir -p "$dir"
    tar -xf "$(dirname "$dsc")/${orig[0]}" -C "$dir" --strip-components=1
}

# The program brings its own faces into the page: those that Qt's browser
# platform builds in (DejaVu Sans, DejaVu Sans Mono and, in Qt 6.4,
# Bitstream Vera Sans: 1.1 MB) stay out of its resources. Qt then finds no
# face of its own and takes the program's.
drop_wasm_fonts() { # QTBASE-SOURCE
    local file=$1/src/plugins/platforms/wasm/CMakeLists.txt
    sed -i '/^qt_internal_add_resource(QWasmIntegrationPlugin "wasmfonts"$/,/^)$/d' "$file"
    if grep -q '"wasmfonts"' "$file"; then
        echo "the fonts' resource of $file is not where it was in Qt 6.4 to 6.8" >&2
        return 1
    fi
}

# Qt's configure expects an emsdk: a folder with a .emscripten file that
# names upstream/emscripten, where emcc and the CMake toolchain file are.
# Links to Debian's emscripten make one; Qt's CMake files name its
# toolchain file, so it stays in the target folder.
make_emsdk() {
    local emsdk=$1 root=/usr/share/emscripten f
    mkdir -p "$emsdk/upstream/emscripten"
    echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$emsdk/.emscripten"
    for f in "$root"/* "$root/.emscripten"; do
        ln -sfn "$f" "$emsdk/upstream/emscripten/$(basename "$f")"
    done
    for f in $(dpkg -L emscripten | grep '^/usr/bin/em'); do
        ln -sfn "$f" "$emsdk/upstream/emscripten/$(basename "$f")"
    done
}

write_mingw_toolchain() {
    cat >"$1" <<'EOF'
# MinGW-w64 (posix threads) from Debian, for Qt's build and for projects
# that use this Qt: qt-cmake loads it through Qt's own toolchain file.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF
}

# The MinGW runtime DLLs that every program of this toolchain needs, stripped,
# beside Qt's DLLs: one folder on WINEPATH, or one folder to copy from,
# then serves every program.
copy_mingw_runtime() {
    local gcc_dir dll
    gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
    for dll in "$gcc_dir/libgcc_s_seh-1.dll" "$gcc_dir/libstdc++-6.dll" \
        /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll; do
        x86_64-w64-mingw32-strip --strip-unneeded -o "$prefix/bin/$(basename "$dll")" "$dll" || return 1
    done
}

configure_qt() {
    local src=$1 qt_build=$2 host_cmake
    host_cmake=$(dpkg -L qt6-base-dev | sed -n 's|/Qt6/Qt6Config.cmake$||p' | head -n 1)
    [ -d "$host_cmake" ] || {
        echo "cannot find the host Qt's CMake folder in qt6-base-dev" >&2
        return 1
    }
    # Only what the program uses; the bundled copies of the libraries, so
    # nothing of the host's /usr ends up in a target build.
    local options=(-prefix "$prefix" -release -nomake examples -nomake tests
        -qt-host-path /usr
        -no-feature-sql -no-feature-network -no-feature-xml -no-feature-concurrent -no-dbus
        -no-feature-vulkan -no-feature-androiddeployqt
        -no-feature-textodfwriter -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
        -qt-zlib -qt-libpng -qt-pcre -qt-freetype -qt-harfbuzz
        -no-libjpeg -no-gif -no-ico -no-icu -no-glib -no-zstd)
    case $target in
        windows)
            # Debian's source has no wintab.h, which tablet input needs.
            options+=(-shared -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32-
                -no-opengl -no-feature-tabletevent
                -- -DQT_HOST_PATH_CMAKE_DIR="$host_cmake"
                -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake")
            ;;
        web)
            # The wasm platform draws through WebGL: OpenGL ES 2 stays on.
            # The page is downloaded each time it opens: left out is what
            # the program does not use and the linker would keep all the
            # same, pulled in by Qt's own references: the built-in MIME
            # database, calendars other than the Gregorian, style sheets,
            # the graphics view, dialogs, the MDI area, the
            # PDF writer, gestures and the rarer image formats.
            options+=(-static -optimize-size -xplatform wasm-emscripten -opengl es2
                -no-feature-printsupport
                -no-feature-mimetype-database -no-feature-hijricalendar
                -no-feature-jalalicalendar -no-feature-islamiccivilcalendar
                -no-feature-style-stylesheet -no-feature-graphicsview
                -no-feature-filedialog -no-feature-colordialog -no-feature-fontdialog
                -no-feature-inputdialog -no-feature-errormessage -no-feature-progressdialog
                -no-feature-wizard -no-feature-mdiarea
                -no-feature-calendarwidget -no-feature-datetimeedit -no-feature-keysequenceedit
                -no-feature-splashscreen -no-feature-dial -no-feature-lcdnumber
                -no-feature-syntaxhighlighter -no-feature-gestures -no-feature-pdf
                -no-feature-imageformat_bmp -no-feature-imageformat_ppm
                -no-feature-imageformat_xbm
                -- -DQT_HOST_PATH_CMAKE_DIR="$host_cmake")
            ;;
    esac
    mkdir -p "$qt_build"
    (cd "$qt_build" && "$src/configure" "${options[@]}")
}

# build_autotools NAME SRC BUILD CONFIGURE-ARGS...: builds and installs one
# of the two maths libraries, static, into the target folder.
build_autotools() {
    local name=$1 src=$2 dir=$3
    shift 3
    local wrap=()
    [ "$target" = web ] && wrap=(emconfigure)
    mkdir -p "$dir"
    (cd "$dir" && "${wrap[@]}" "$src/configure" --prefix="$prefix" --build="$(gcc -dumpmachine)" \
        --disable-shared --enable-static "$@") || return 1
    [ "$target" = web ] && wrap=(emmake)
    (cd "$dir" && "${wrap[@]}" make -j"$target_jobs" && "${wrap[@]}" make install) || return 1
    rm -f "$prefix/lib/lib$name.la"
}

build_maths() {
    local host_args=() gmp_args=() cflags
    case $target in
        windows)
            host_args=(--host=x86_64-w64-mingw32 CC=x86_64-w64-mingw32-gcc-posix)
            gmp_args=()
            cflags=-O2
            ;;
        web)
            # No host CPU: GMP's portable C code, 32-bit limbs.
            host_args=(--host=none)
            gmp_args=(--disable-assembly)
            cflags=-Os
            ;;
    esac
    unpack "$gmp_dsc" "$build/gmp" &&
        # Debian's patch leaves the documentation out of configure.ac and
        # Makefile.am: their generated files are made anew.
        (cd "$build/gmp" && autoreconf -fi) &&
        build_autotools gmp "$build/gmp" "$build/gmp-build" "${host_args[@]}" \
            "${gmp_args[@]}" --disable-cxx CC_FOR_BUILD=gcc CFLAGS="$cflags" &&
        unpack "$mpfr_dsc" "$build/mpfr" upstream-ok &&
        build_autotools mpfr "$build/mpfr" "$build/mpfr-build" "${host_args[@]}" \
            --with-gmp="$prefix" CFLAGS="$cflags" &&
        rm -rf "$prefix/share/info" "$prefix/share/doc/mpfr"
}

expected_sine="sin(1) = 0.84147098480789650488 = 0xd.76aa47848677p-4"

check_windows() {
    local check=$1 out
    export WINEPREFIX=$build/wine WINEDEBUG=-all WINEPATH="$prefix/bin"
    # Wine passes no QT_* variable on to the program; WINEQT_* arrive as
    # QT_*. Qt Test's output to a pipe gets lost: it goes to a file.
    out=$(wine "$check/mpfrsin.exe" | tr -d '\r')
    echo "$out"
    [ "$(head -n 1 <<<"$out")" = "$expected_sine" ] || {
        echo "expected: $expected_sine"
        return 1
    }
    # Liberation 2: fonts-liberation2's on Debian 12, fonts-liberation's
    # on Debian 13.
    local t fonts=/usr/share/fonts/truetype/liberation2
    [ -d "$fonts" ] || fonts=/usr/share/fonts/truetype/liberation
    for t in tst_crossqt tst_printing; do
        WINEQT_QPA_PLATFORM=offscreen WINEQT_QPA_FONTDIR=$fonts \
            wine "$check/$t.exe" -o "$check/$t.txt,txt" || {
            cat "$check/$t.txt"
            return 1
        }
        grep '^Totals' "$check/$t.txt"
    done
    wineserver -k || true
}

check_web() {
    local check=$1 out
    out=$(node "$check/mpfrsin.js")
    echo "$out"
    [ "$(head -n 1 <<<"$out")" = "$expected_sine" ] || {
        echo "expected: $expected_sine"
        return 1
    }
    # The Qt programs are linked; they run in a browser, not in node.
    ls -l "$check"/hello.{html,js,wasm} "$check"/tst_crossqt.{html,js,wasm}
}

check_target() {
    local check=$build/check
    "$prefix/bin/qt-cmake" -S "$here/crosscheck" -B "$check" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel &&
        cmake --build "$check" --parallel "$target_jobs" &&
        "check_$target" "$check"
}

# source_of DSC: the source package's name for the stamp, and whether
# its Debian part was missing.
source_of() {
    local part
    part=$(dsc_checksums "$1" | awk '{ print $2 }' | while read -r f; do
        if is_debian_part "$f"; then echo "$f"; fi
    done)
    if [ -n "$part" ] && [ ! -f "$(dirname "$1")/$part" ]; then
        echo "$(basename "$1") without Debian's part $part (not in the archive)"
    else
        basename "$1"
    fi
}

build_target() {
    target=$1
    target_jobs=$2
    prefix=$(prefix_of "$target")
    build="$cache/build-$(key_of "$target")"
    local stamp started configured built installed maths_done checked
    stamp=$(stamp_of "$target")
    exec 8>"$cache/.qt-$(key_of "$target").lock"
    flock 8
    if [ -f "$stamp" ]; then
        say "[$target] Qt $qt_version is already built in $prefix"
        return 0
    fi

    rm -rf "$build" "$prefix"
    mkdir -p "$build" "$prefix"
    if [ "$target" = web ]; then
        make_emsdk "$prefix/emsdk"
        export EMSDK=$prefix/emsdk
        # emcc's JavaScript parts find their modules there.
        export NODE_PATH=/usr/share/nodejs
    else
        write_mingw_toolchain "$prefix/mingw-w64-x86_64.cmake"
    fi

    started=$(date +%s)
    step "$build/unpack.log" "unpacking $(basename "$qt_dsc")" unpack "$qt_dsc" "$build/qtbase"
    [ "$target" = web ] && step "$build/fonts.log" "leaving Qt's own faces out" drop_wasm_fonts "$build/qtbase"
    step "$build/configure.log" "configuring Qt" configure_qt "$build/qtbase" "$build/qt"
    configured=$(date +%s)
    step "$build/build.log" "building Qt with $target_jobs jobs" \
        cmake --build "$build/qt" --parallel "$target_jobs"
    built=$(date +%s)
    local strip=()
    [ "$target" = windows ] && strip=(--strip)
    step "$build/install.log" "installing Qt" cmake --install "$build/qt" "${strip[@]}"
    cp "$build/qt/config.summary" "$prefix/config.summary"
    [ "$target" = web ] || step "$build/runtime.log" "copying the MinGW runtime DLLs" copy_mingw_runtime
    installed=$(date +%s)
    step "$build/maths.log" "building GMP and MPFR" build_maths
    grep 'the upstream tarball' "$build/maths.log" | sed "s/^/$me: [$target] /" || true
    maths_done=$(date +%s)
    step "$build/check.log" "checking the build with scripts/crosscheck" check_target
    checked=$(date +%s)
    sed -n 's/^/    /; /sin(1)\|MPFR\|Totals/p' "$build/check.log"

    local size
    size=$(du -sh "$prefix" | cut -f1)
    {
        echo "Qt $qt_version for $target, from $(basename "$qt_dsc"), $(basename "$gmp_dsc"), $(source_of "$mpfr_dsc")"
        echo "built $(date -u +%Y-%m-%dT%H:%M:%SZ) with $target_jobs jobs"
        echo "Qt configure $((configured - started)) s, build $((built - configured)) s," \
            "install $((installed - built)) s; GMP+MPFR $((maths_done - installed)) s;" \
            "checks $((checked - maths_done)) s"
        echo "installed size $size"
    } >"$build/stamp"
    mv "$build/stamp" "$stamp"
    rm -rf "$build"
    sed "s/^/$me: [$target] /" "$stamp"
}

# --- both, or one ------------------------------------------------------------

if [ ${#targets[@]} -eq 1 ]; then
    build_target "${targets[0]}" "$jobs"
else
    half=$(((jobs + 1) / 2))
    build_target windows "$half" &
    windows_pid=$!
    build_target web "$half" &
    web_pid=$!
    status=0
    wait "$windows_pid" || status=1
    wait "$web_pid" || status=1
    [ $status -eq 0 ] || fail "a target failed; see above"
fi
