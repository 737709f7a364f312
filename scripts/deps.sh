#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the
# program need. Does nothing when every one of them is already present.
set -euo pipefail

packages=(
  # build
  cmake g++ make pkg-config clang-format
  # the locale sources from which a test builds a locale with a decimal comma
  locales
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
  # the fonts that stand in for the window's Windows fonts
  fonts-liberation fonts-liberation2
  # tests: the real window under a virtual X display, driven by a real X client
  xvfb xauth xdotool xclip x11-utils
  # accessibility over AT-SPI, on a private session bus
  at-spi2-core python3-pyatspi dbus-daemon
  # packaging: the Debian package and the validators of its desktop files
  dpkg-dev desktop-file-utils appstream
  # benchmarks
  libbenchmark-dev bc
  # fuzzing: clang with its libFuzzer and sanitizer runtimes
  clang libclang-rt-14-dev
)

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
