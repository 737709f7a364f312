#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed files as a whole, not one by one: installed into a
# scratch root, the desktop entry's icon is one the tree installs, in the
# sizes menus ask for, the metainfo launches the desktop entry that is
# installed, and AppStream's check of the whole tree finds nothing above
# information.
# Usage: installed_tree.sh BUILD-DIR
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "$1"; exit 1; }

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
share=$root/usr/share
desktop=$(find "$share/applications" -name '*.desktop')
[ "$(wc -l <<<"$desktop")" -eq 1 ] || fail "not one desktop entry: $desktop"
echo "desktop entry: ${desktop#"$root"}"

icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -n "$icon" ] || fail "the desktop entry names no icon"
for size in scalable 16x16 24x24 32x32 48x48 128x128; do
    found=$(find "$share/icons/hicolor/$size/apps" -maxdepth 1 -name "$icon.png" -o -name "$icon.svg" 2>/dev/null)
    [ -n "$found" ] || fail "Icon=$icon: not installed in hicolor/$size/apps"
done
echo "Icon=$icon: installed, scalable and in five sizes"

metainfo=$(find "$share/metainfo" -name '*.metainfo.xml')
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[ "$launchable" = "$(basename "$desktop")" ] \
    || fail "the metainfo launches '$launchable', the installed entry is $(basename "$desktop")"
echo "the metainfo launches $launchable"

out=$(appstreamcli validate-tree --pedantic --no-net "$root" 2>&1) || true
echo "$out"
# The home page is the publisher's to give (the package test gives one);
# AppStream 1.0 warns where it is missing, as a build without it is.
! grep -E '^ *[EW]: ' <<<"$out" | grep -v 'url-homepage-missing' \
    || fail "AppStream finds errors or warnings in the installed tree"
echo "installed tree checked"
