#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package twice in two fresh folders and compares the
# bytes; checks it with lintian and its control fields and hardening;
# installs it with dpkg into a scratch root, never into this machine, runs
# the installed program's real-window smoke test from there, and purges it
# again, leaving nothing behind. The smoke test knows the window by the
# window.json of a build of the same tree.
# Usage: package_test.sh WORK-DIR WINDOW.json
set -euo pipefail
work=$1 window_data=$2
here=$(cd "$(dirname "$0")" && pwd)
source=$(cd "$here/.." && pwd)
# What a publisher gives; these stand in for it.
maintainer="Example Publisher <publisher@example.org>"
homepage="https://example.org/ballistics"

fail() { echo "$1"; exit 1; }

# Two builds of this commit in two fresh folders give the same bytes.
rm -rf "$work"
for build in a b; do
    "$source/packaging/build-deb.sh" "$work/$build" -DBALLISTICS_MAINTAINER="$maintainer" \
        -DBALLISTICS_HOMEPAGE="$homepage" >"$work.$build.log" 2>&1 \
        || { tail -n 40 "$work.$build.log"; fail "the package build failed"; }
done
deb=$(ls "$work"/a/ballistics_*.deb)
again=$(ls "$work"/b/ballistics_*.deb)
sha256sum "$deb" "$again"
cmp -s "$deb" "$again" || fail "the two builds differ"

# lintian finds no error and no warning.
lintian --pedantic --display-info "$deb" 2>&1 | grep -v 'running with root privileges' | tee "$work/lintian.txt"
! grep -q -E '^[EW]: ' "$work/lintian.txt" || fail "lintian reports errors or warnings"

# What the package says of itself.
field() { dpkg-deb --field "$deb" "$1"; }
echo "Depends: $(field Depends)"
echo "Recommends: $(field Recommends)"
[ "$(field Maintainer)" = "$maintainer" ] || fail "Maintainer is not the one given"
[ "$(field Homepage)" = "$homepage" ] || fail "Homepage is not the one given"
[[ ", $(field Depends)," == *", fonts-liberation2,"* ]] || fail "no dependency on fonts-liberation2"
[[ "$(field Depends)" != *qt6-qpa-plugins* && ", $(field Depends)," != *", fonts-liberation,"* ]] \
    || fail "depends on packages the program does not use"
[ "$(field Recommends)" = "qt6-wayland, qt6-translations-l10n" ] \
    || fail "does not recommend qt6-wayland and qt6-translations-l10n"

# Built hardened, with no RUNPATH.
dpkg-deb -x "$deb" "$work/contents"
binary=$work/contents/usr/bin/ballistics
dynamic=$(readelf -d "$binary")
! grep -q -E 'RUNPATH|RPATH' <<<"$dynamic" || fail "the binary carries a RUNPATH"
grep -q 'BIND_NOW' <<<"$dynamic" && grep -q 'PIE' <<<"$dynamic" || fail "not built PIE with BIND_NOW"
# The stack protector and fortify leave no mark in a binary that has no
# function to protect, as lintian's hardening-no-fortify-functions says;
# the compiler's flags show them.
flags=$(cat "$work"/a/app/CMakeFiles/ballistics.dir/flags.make)
for flag in -fstack-protector-strong -D_FORTIFY_SOURCE; do
    grep -q -e "$flag" <<<"$flags" || fail "not compiled with $flag"
done
echo "no RUNPATH; PIE, BIND_NOW; compiled with the stack protector and fortify"

# The scratch root: a dpkg database that knows what this machine has
# installed, so that the package's dependencies hold as they would here,
# and room for the package's own files. The package has no maintainer
# scripts to run in it. This machine must not learn of the package: its
# database keeps the package's state, and none of its files appear here.
root=$work/root
admin=$root/var/lib/dpkg
mkdir -p "$admin/info" "$admin/updates" "$admin/triggers"
cp /var/lib/dpkg/status "$admin/status"
cp /var/lib/dpkg/info/*.list "$admin/info/"
: >"$admin/available"
on_machine() {
    dpkg-query -W -f='${db:Status-Status}\n' ballistics 2>/dev/null || true
    dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's:^\.::' | while read -r path; do
        if [ -f "$path" ]; then echo "$path"; fi
    done
}
machine=$(on_machine)
dpkg_root() { dpkg --root="$root" --log=/dev/null --force-not-root "$@"; }
dpkg_root --install "$deb" >/dev/null || fail "the package does not install: its dependencies?"
installed=$(dpkg_root --listfiles ballistics)
for file in /usr/bin/ballistics \
    /usr/share/applications/io.github.ballistics.Ballistics.desktop \
    /usr/share/icons/hicolor/scalable/apps/io.github.ballistics.Ballistics.svg \
    /usr/share/icons/hicolor/16x16/apps/io.github.ballistics.Ballistics.png \
    /usr/share/icons/hicolor/48x48/apps/io.github.ballistics.Ballistics.png \
    /usr/share/metainfo/io.github.ballistics.Ballistics.metainfo.xml \
    /usr/share/man/man1/ballistics.1.gz \
    /usr/share/man/ru/man1/ballistics.1.gz \
    /usr/share/doc/ballistics/copyright \
    /usr/share/doc/ballistics/changelog.gz; do
    [ -e "$root$file" ] || fail "not installed: $file"
done
version=$("$root/usr/bin/ballistics" --version | head -n 1)
echo "$version"
# man finds each manual page by its language, whole, of the version the
# program is.
for entry in "en|man1|EXIT STATUS" "ru|ru/man1|\"КОД ВОЗВРАТА\""; do
    IFS="|" read -r language folder last <<<"$entry"
    page=$root/usr/share/man/$folder/ballistics.1.gz
    found=$(MANPATH=$root/usr/share/man man -L "$language" -w ballistics)
    [ "$found" = "$page" ] || fail "man -L $language finds $found, not $page"
    zcat "$page" | grep -qxF ".SH $last" || fail "the manual page $folder is not whole"
    zcat "$page" | grep -q "^\.TH BALLISTICS 1 [0-9-]* \"$version\"" \
        || fail "the manual page $folder is not of $version"
done
echo "the manual pages in English and in Russian, of $version"
out=$(appstreamcli validate-tree --pedantic --no-net "$root" 2>&1) || true
! grep -E '^ *[EW]: ' <<<"$out" || fail "AppStream finds errors or warnings in the installed package"
"$here/smoke_xvfb.sh" "$root/usr/bin/ballistics" "$root/usr/share/applications/io.github.ballistics.Ballistics.desktop" \
    "$window_data"

# A purge leaves none of the package's files behind.
dpkg_root --purge ballistics >/dev/null
left=$(while read -r path; do [ -f "$root$path" ] && echo "$path"; done <<<"$installed" || true)
[ -z "$left" ] || fail "left after the purge: $left"
[ "$(on_machine)" = "$machine" ] || fail "the package reached this machine itself"
echo "package built twice alike, installed in a scratch root, ran and purged"
