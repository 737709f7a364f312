#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed files as a whole, not one by one: installed into a
# scratch root, the desktop entry is a window program's, named in Russian,
# its icon is one the tree installs, in the sizes menus ask for, the
# metainfo launches the desktop entry that is installed and names and sums
# up the program in English and Russian, and AppStream's check of the
# whole tree finds nothing above information.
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

# The entry's keys as a menu reads them, in the group [Desktop Entry].
entry_key() {
    awk -v key="$1" -F= '/^\[/ { group = $0 } group == "[Desktop Entry]" && $1 == key {
        sub(/^[^=]*=/, ""); print; exit }' "$desktop"
}
# A window program, not a terminal's, of a Russian school's menu.
while IFS='|' read -r key expected; do
    got=$(entry_key "$key")
    [ "$got" = "$expected" ] || fail "the desktop entry has $key='$got', not '$expected'"
done <<'KEYS'
Type|Application
Exec|ballistics
Terminal|false
Name[ru]|Баллистика
GenericName[ru]|Модель баллистического движения
Comment[ru]|Бросок тела под углом к горизонту без сопротивления воздуха: дальность, высота, попадание в мишени и в точку
KEYS
grep -q '^Categories=.*Education;' "$desktop" || fail "the desktop entry is not in Education"
echo "the desktop entry: a window program, named and explained in Russian"
icon=$(entry_key Icon)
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
# What a software centre shows of the program, in English and in Russian.
python3 - "$metainfo" <<'CHECK' || fail "the metainfo lacks a name or summary"
import sys
import xml.etree.ElementTree as tree
lang = "{http://www.w3.org/XML/1998/namespace}lang"
component = tree.parse(sys.argv[1]).getroot()
wanted = {("name", None): "Ballistics", ("name", "ru"): "Баллистика",
          ("summary", None): "Throws without air resistance",
          ("summary", "ru"): "Бросок без сопротивления воздуха"}
found = {(e.tag, e.get(lang)): (e.text or "").strip() for e in component
         if e.tag in ("name", "summary")}
missing = {k: v for k, v in wanted.items() if found.get(k) != v}
for (tag, language), text in missing.items():
    print("the metainfo's %s%s is %r, not %r" % (tag, "[%s]" % language if language else "",
                                              found.get((tag, language)), text))
sys.exit(1 if missing else 0)
CHECK
echo "the metainfo: named and summed up in English and Russian"

out=$(appstreamcli validate-tree --pedantic --no-net "$root" 2>&1) || true
echo "$out"
# The home page is the publisher's to give (the package test gives one);
# AppStream 1.0 warns where it is missing, as a build without it is.
! grep -E '^ *[EW]: ' <<<"$out" | grep -v 'url-homepage-missing' \
    || fail "AppStream finds errors or warnings in the installed tree"
echo "installed tree checked"
