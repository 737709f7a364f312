#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# `cmake --install` from a build made as a preset of CMakePresets.json
# makes it: configured with the preset's cache variables and built with
# the preset's targets alone, in a scratch build tree, installed into a
# scratch prefix, which then holds the program and its manual page (on
# Windows, the program with its DLLs and licences). A preset's toolchain
# file names the environment's variables as the preset does ($env{NAME}).
# Usage: install_preset.sh SOURCE-DIR PRESET
set -euo pipefail
source=$1
preset=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$1"; exit 1; }

# The preset's cache variables as -D options, one a line, then its build
# targets on the last line (tests/preset_options.py).
mapfile -t lines < <(python3 "$(dirname "$0")/preset_options.py" "$source/CMakePresets.json" "$preset")
targets=${lines[-1]}
unset 'lines[-1]'
echo "preset $preset: ${lines[*]}; targets: $targets"

cmake -S "$source" -B "$work/build" "${lines[@]}" >"$work/configure.log" 2>&1 \
    || { cat "$work/configure.log"; fail "the configure failed"; }
# shellcheck disable=SC2086
cmake --build "$work/build" --parallel 2 --target $targets >"$work/build.log" 2>&1 \
    || { tail -n 40 "$work/build.log"; fail "the build failed"; }
cmake --install "$work/build" --prefix "$work/root" >"$work/install.log" 2>&1 \
    || { cat "$work/install.log"; fail "cmake --install failed from the $preset preset's build"; }
if [ -e "$work/root/ballistics.exe" ]; then
    files=(ballistics.exe Qt6Core.dll platforms/qwindows.dll qt.conf LICENSE.txt THIRD-PARTY.txt licenses/qt6-base.txt)
else
    files=(bin/ballistics share/man/man1/ballistics.1.gz share/applications/io.github.ballistics.Ballistics.desktop)
fi
for file in "${files[@]}"; do
    [ -e "$work/root/$file" ] || fail "not installed: $file"
done
[ -e "$work/root/ballistics.exe" ] || gzip -t "$work/root/share/man/man1/ballistics.1.gz" \
    || fail "the manual page is no gzip file"
echo "installed from the $preset preset: $(find "$work/root" -type f | wc -l) files"
