#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that building, running and testing the
# program need, on Debian 12 (bookworm) or 13 (trixie). Does nothing when
# every one of them is already present. With the argument "screenshots" it
# also installs what scripts/screenshot.sh needs.
set -euo pipefail

packages=(
  # build; git dates the package by the last commit
  cmake g++ make pkg-config clang-format file git
  # the locale sources from which a test builds a locale with a decimal comma
  locales
  qt6-base-dev qt6-base-dev-tools
  # the correctly rounded sines, cosines, tangents and powers of the model
  libmpfr-dev
  # the offscreen platform of the widget tests, and the Wayland platform
  qt6-qpa-plugins qt6-wayland
  # the fonts that stand in for the window's Windows fonts
  fonts-liberation2
  # tests: the real window under a virtual X display, driven by a real X
  # client, and under a headless Wayland compositor
  xvfb xauth xdotool xclip x11-utils weston
  # accessibility over AT-SPI, on a private session bus
  at-spi2-core python3 python3-pyatspi dbus-daemon
  # packaging: the Debian package, its checker and the validators of its
  # desktop files
  dpkg-dev lintian desktop-file-utils appstream
  # benchmarks
  libbenchmark-dev bc
  # fuzzing: clang with its libFuzzer and sanitizer runtimes
  clang libclang-rt-dev
)
if [ "${1:-}" = screenshots ]; then
  # xwd, and ImageMagick to turn its dumps into PNG files
  packages+=(x11-apps imagemagick)
fi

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
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
