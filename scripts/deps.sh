#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that a task needs, on Debian 12 (bookworm)
# or 13 (trixie); does nothing when every one of them is already present.
#   scripts/deps.sh run          building and running the program (./run.sh)
#   scripts/deps.sh test         that, and every test (./test.sh, ./bench.sh)
#   scripts/deps.sh screenshots  that, and what scripts/screenshot.sh needs
#   scripts/deps.sh windows      the test set, and what the Windows build
#                                and its tests need (scripts/windows.sh)
#   scripts/deps.sh web          building the browser's page and serving it
#                                (./run.sh web)
#   scripts/deps.sh web-test     the test set, the page's and the browser its
#                                tests run in (./test.sh web)
#   scripts/deps.sh bare         what scripts/bare-machine.sh needs to lay out
#                                a bare Debian and try the README's commands in it
#   scripts/deps.sh toolchain    what scripts/toolchain.sh needs to lay out the
#                                Debian 13 root of the downloads and enter it
#   scripts/deps.sh cross-windows, cross-web
#                                what scripts/cross-qt.sh needs to build the
#                                Qt, GMP and MPFR of that target and check them
# With no argument it installs the test set; with several, each of them.
set -euo pipefail

# Building and running.
run_packages=(
  cmake g++ make qt6-base-dev qt6-base-dev-tools
  # the correctly rounded sines, cosines, tangents and powers of the model
  libmpfr-dev
  # the fonts that stand in for the window's Windows fonts
  fonts-liberation2
  # the Wayland platform, and Qt's own texts in the user's language
  qt6-wayland qt6-translations-l10n
)
# Testing, one tool or group of tools to a line: a new test tool goes in
# as a line of its own, with what it is for.
test_packages=(
  # the format test; git dates the package by the last commit
  clang-format git
  # the locale sources from which tests build a German and a Russian locale
  locales
  # the offscreen platform of the widget tests
  qt6-qpa-plugins
  # the real window under a virtual X display, driven by a real X client,
  # and under a headless Wayland compositor
  xvfb xauth xdotool xclip x11-utils weston
  # the window manager of the tests on a school's desktop, which frames the
  # window beside the panel of scripts/dockpanel.py
  openbox
  # accessibility over AT-SPI, on a private session bus
  at-spi2-core python3 python3-pyatspi dbus-daemon
  # dbus-send, which starts the accessibility bus and waits until it is up
  dbus-bin
  # the Orca screen reader, whose speech a test reads from its debug log
  orca
  # the printed page read back: pdfinfo, pdfimages, pdftoppm
  poppler-utils
  # packaging: the Debian package, its checker and the validators of its
  # desktop files
  dpkg-dev file lintian desktop-file-utils appstream
  # benchmarks
  libbenchmark-dev bc
  # fuzzing: clang with its libFuzzer and sanitizer runtimes
  clang libclang-rt-dev
  # the tree's scripts checked: the shell scripts, the Python, the page's
  # JavaScript; eslint only recommends what reads its YAML configuration
  # and writes its report
  shellcheck pyflakes3 eslint node-js-yaml node-chalk node-strip-ansi node-text-table
)
screenshot_packages=(
  # xwd, and ImageMagick to turn its dumps into PNG files
  x11-apps imagemagick
)
# The Windows build and its tests, one tool to a line, as above.
windows_packages=(
  # the MinGW-w64 cross compiler
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  # the program's icon made of its renditions, and read back from it
  icoutils
  # the installer
  nsis
  # the program and its tests under Wine, with Wine's own Windows fonts
  wine wine64 fonts-wine
  # the zip's test
  unzip
)
# The browser's page: the C++ compiler for WebAssembly, whose JavaScript
# tools run on node, and the build tool of the Qt it builds with.
web_packages=(
  emscripten nodejs ninja-build
  # the faces built into the page cut to the characters it shows
  python3-fonttools
)
# Qt, GMP and MPFR for Windows and the browser, from Debian's sources
cross_packages=(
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
cross_windows_packages=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  # the checks: the programs under Wine, text in the Liberation fonts
  wine wine64 fonts-liberation2
)
cross_web_packages=(emscripten nodejs)
web_test_packages=(
  # the browser that the page's tests run in, headless
  chromium
  # the second browser, in which the page kept as one file must start from file://
  firefox-esr
)
# The check on a bare machine: the chroot, the display on which ./run.sh
# must open its window, and unzip for comparing the downloads it built.
bare_packages=(debootstrap util-linux git tar xvfb xauth xdotool x11-utils unzip)

# The Debian 13 root in which the downloads are built: debootstrap, and
# unshare, mount and pivot_root to enter it.
toolchain_packages=(debootstrap util-linux mount)

packages=()
for set in "${@:-test}"; do
  case $set in
    run) packages+=("${run_packages[@]}") ;;
    test) packages+=("${run_packages[@]}" "${test_packages[@]}") ;;
    screenshots) packages+=("${run_packages[@]}" "${test_packages[@]}" "${screenshot_packages[@]}") ;;
    windows) packages+=("${run_packages[@]}" "${test_packages[@]}" "${windows_packages[@]}") ;;
    web) packages+=("${run_packages[@]}" "${web_packages[@]}") ;;
    web-test)
      packages+=("${run_packages[@]}" "${test_packages[@]}" "${web_packages[@]}"
        "${web_test_packages[@]}")
      ;;
    bare) packages+=("${bare_packages[@]}") ;;
    toolchain) packages+=("${toolchain_packages[@]}") ;;
    cross-windows) packages+=("${cross_packages[@]}" "${cross_windows_packages[@]}") ;;
    cross-web) packages+=("${cross_packages[@]}" "${cross_web_packages[@]}") ;;
    *)
      echo "usage: scripts/deps.sh [run|test|screenshots|windows|web|web-test|bare|toolchain|cross-windows|cross-web]..." >&2
      exit 2
      ;;
  esac
done

release=unknown
if [ -r /etc/os-release ]; then
  release=$(. /etc/os-release && echo "${ID:-?} ${VERSION_CODENAME:-?}")
fi
case $release in
  "debian bookworm" | "debian trixie") ;;
  *)
    echo "scripts/deps.sh: this system ($release) is not a release it knows; it knows" \
      "Debian 12 (bookworm) and Debian 13 (trixie). Trying their package names." >&2
    ;;
esac
command -v apt-get >/dev/null || { echo "scripts/deps.sh: needs apt-get (Debian)" >&2; exit 1; }

missing=()
# Each package once, however many of the sets name it.
mapfile -t packages < <(printf '%s\n' "${packages[@]}" | sort -u)
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null | grep -qx installed; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
# Another apt at work holds its locks: this one waits for them, 15 minutes
# at most. apt 2.6's update fails at once where the lists' lock is held,
# whatever its timeout: it tries again until then.
wait_locks=(-o DPkg::Lock::Timeout=900)
deadline=$((SECONDS + 900))
until log=$("${sudo[@]}" env LC_ALL=C apt-get "${wait_locks[@]}" update -qq 2>&1); do
  if ! grep -q '^E: Could not get lock' <<<"$log" || [ $SECONDS -ge $deadline ]; then
    echo "$log" >&2
    exit 1
  fi
  sleep 5
done
[ -z "$log" ] || echo "$log" >&2
# Of apt's report, how many packages come and how much it fetches.
"${sudo[@]}" apt-get "${wait_locks[@]}" install -y -q --no-install-recommends "${missing[@]}" \
  | sed -n -e '/newly installed/p' -e '/^Need to get/p'
