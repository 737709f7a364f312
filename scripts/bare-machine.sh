#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The README's two commands on a bare Debian machine: a minimal chroot of
# the given release (debootstrap --variant=minbase, from the mirror this
# machine's apt uses), copied afresh for each check:
#   1. a packager's configure, with nothing but cmake, g++ and Qt installed;
#   2. ./run.sh, which must open the window on an X display of this machine;
#   3. ./test.sh, as CI runs it: as root, with no display.
# For the last two it says how many packages the command installed and
# how much apt fetched for them. The downloads that ./test.sh built there
# (the Windows installer and zip, the page's zip) are kept in
# build/bare/RELEASE-downloads with the commit they come from; where the
# other release's check left those of the same commit, the two are
# compared file by file (tests/compare_downloads.sh): built in Debian 12
# and in Debian 13, each through its own Debian 13 root, they must be the
# same bytes.
# Needs root; installs what it needs (scripts/deps.sh bare). The chroot is kept in
# build/bare/RELEASE.tar for the next run; --fresh makes it anew.
# --cross-cache DIR lends the check of ./test.sh the Debian 13 root of
# scripts/toolchain.sh in DIR (a ~/.cache/ballistics), with the Qt, GMP
# and MPFR built in it for Windows and the browser, copied into the
# chroot's cache: without it ./test.sh lays out its own and builds them
# first, which takes a quarter of an hour more.
# Usage: scripts/bare-machine.sh bookworm|trixie [--fresh] [--cross-cache DIR]
set -euo pipefail
export LC_ALL=C.UTF-8
usage="usage: scripts/bare-machine.sh bookworm|trixie [--fresh] [--cross-cache DIR]"
release=${1:?$usage}
shift
fresh='' cross_cache=''
while [ $# -gt 0 ]; do
    case $1 in
        --fresh) fresh=--fresh ;;
        --cross-cache) cross_cache=${2:?$usage}; shift ;;
        *) echo "$usage" >&2; exit 2 ;;
    esac
    shift
done
[ -z "$cross_cache" ] || [ -d "$cross_cache" ] || { echo "no folder $cross_cache"; exit 1; }
source=$(cd "$(dirname "$0")/.." && pwd)
. "$source/scripts/displays.sh"
. "$source/scripts/env.sh"
[ "$(id -u)" -eq 0 ] || { echo "needs root (debootstrap and chroot)"; exit 1; }
"$source/scripts/deps.sh" bare
need_tools debootstrap unshare Xvfb xdotool git

mirror=$(debian_mirror)

bare=$source/build/bare
base=$bare/$release.tar
mkdir -p "$bare"
if [ ! -s "$base" ] || [ "$fresh" = --fresh ]; then
    echo "== debootstrap --variant=minbase $release from $mirror"
    debootstrap_minbase "$release" "$bare/$release-base" "$mirror" "$bare/$release-debootstrap.log" || exit 1
    tar -C "$bare/$release-base" -cf "$base" .
    rm -rf "$bare/$release-base"
fi

work=$(mktemp -d)
cleanup() {
    [ -z "${check_pid:-}" ] || kill -- "-$check_pid" 2>/dev/null || true
    kill "${xvfb_pid:-}" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# This commit, for every check alike.
git clone -q --no-local "$source" "$work/repository"
echo "== checking $(git -C "$work/repository" log -1 --format='%h %s')"

# installs ROOT: the packages installed in the chroot, and the bytes of the
# archives in apt's cache there, which apt keeps after installing them.
installs() {
    local root=$1
    dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${db:Status-Status}\n' | grep -cx installed
    find "$root/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -printf '%s\n' | awk '{s += $1} END {print s + 0}'
}

# report_installs WHAT ROOT: what the command installed into the chroot
# since it was laid out from the base.
report_installs() {
    local what=$1 root=$2 counts now
    counts=$(installs "$root")
    mapfile -t now <<<"$counts"
    echo "$what installed $((now[0] - base_installs[0])) packages, apt fetched" \
        "$(((now[1] - base_installs[1] + 500000) / 1000000)) MB"
}

# A fresh copy of the chroot with a clone of this repository in /root.
fresh_root() {
    local root=$bare/$release-$1
    rm -rf "$root"
    mkdir -p "$root"
    tar -C "$root" -xf "$base"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    git clone -q --no-local "$work/repository" "$root/root/ballistics"
    echo "$root"
}
counts=$(installs "$(fresh_root base)")
mapfile -t base_installs <<<"$counts"
rm -rf "$bare/$release-base"

# in_root ROOT COMMAND: runs the command in the chroot as CI does, with
# only PATH, HOME and the UTF-8 LANG of a terminal, and the chroot's own
# /proc, /sys, /dev and /tmp; the
# mounts go when the command ends. X_SOCKETS names this machine's X socket
# folder to bring in.
in_root() {
    local root=$1 command=$2
    unshare --mount --propagation private bash -c '
        set -e
        root=$1
        # The root a mount point, as on a real machine, so that the tests
        # can make mount namespaces of their own inside.
        mount --bind "$root" "$root"
        mount -t proc proc "$root/proc"
        mount --rbind /sys "$root/sys"
        mount --rbind /dev "$root/dev"
        mount -t tmpfs tmpfs "$root/tmp"
        if [ -n "${X_SOCKETS:-}" ]; then
            mkdir -p "$root/tmp/.X11-unix"
            mount --bind "$X_SOCKETS" "$root/tmp/.X11-unix"
        fi
        exec chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            HOME=/root LANG=C.UTF-8 ${DISPLAY:+DISPLAY=$DISPLAY} bash -c "$2"
    ' in_root "$root" "cd /root/ballistics && $command"
}

echo "== $release: a packager's configure with only cmake, g++, Qt and MPFR"
root=$(fresh_root plain)
in_root "$root" "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
    --no-install-recommends cmake g++ make qt6-base-dev libmpfr-dev >/dev/null && cmake -S . -B build/plain >/dev/null \
    && echo 'configured'"

echo "== $release: ./run.sh opens the window"
root=$(fresh_root run)
start_xvfb "$work"
# The display's cookie, where the chroot's clients look for it.
cp "$XAUTHORITY" "$root/root/.Xauthority"
# In a session of its own, so that the window goes with the whole group.
X_SOCKETS=/tmp/.X11-unix setsid bash -c "$(declare -f in_root); in_root \"\$@\"" in_root "$root" ./run.sh \
    >"$work/run.log" 2>&1 &
check_pid=$!
# The window's title, as the project names it.
title=$(sed -n 's/^ *DESCRIPTION "\(.*\)"$/\1/p' "$work/repository/CMakeLists.txt")
[ -n "$title" ] || { echo "no DESCRIPTION in CMakeLists.txt: the window's title"; exit 1; }
shown() {
    kill -0 "$check_pid" 2>/dev/null || { tail -n 30 "$work/run.log"; echo "./run.sh ended"; exit 1; }
    [ -n "$(window_of "$title")" ]
}
started=$(date +%s)
wait_until 3600 "./run.sh to open the window" shown || { tail -n 30 "$work/run.log"; exit 1; }
echo "the window is open after $(($(date +%s) - started)) s: $(xwininfo -id "$(window_of "$title")" | grep -E 'Width|Height' | tr -s ' ' | tr '\n' ' ')"
report_installs ./run.sh "$root"
kill -- "-$check_pid"
wait "$check_pid" 2>/dev/null || true
check_pid=
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=
unset DISPLAY

echo "== $release: ./test.sh"
root=$(fresh_root test)
if [ -n "$cross_cache" ]; then
    [ -f "$cross_cache/trixie-root/etc/ballistics-toolchain" ] || { echo "no Debian 13 root in $cross_cache"; exit 1; }
    mkdir -p "$root/root/.cache/ballistics"
    cp -a "$cross_cache/trixie-root" "$root/root/.cache/ballistics/"
    echo "lent the Debian 13 root with $(cd "$root/root/.cache/ballistics/trixie-root/var/cache/ballistics" && echo qt-*)"
fi
started=$(date +%s)
status=0
in_root "$root" "CI=true ./test.sh </dev/null" >"$bare/$release-test.log" 2>&1 || status=$?
echo "./test.sh took $(($(date +%s) - started)) s and ended with status $status"
report_installs ./test.sh "$root"
echo "its last lines:"
tail -n 12 "$bare/$release-test.log"

downloads=$bare/$release-downloads
rm -rf "$downloads"
mkdir -p "$downloads"
commit=$(git -C "$work/repository" rev-parse HEAD)
echo "$commit" >"$downloads/commit"
find "$root/root/ballistics/build/windows/packages" "$root/root/ballistics/build/web" -maxdepth 1 -type f \
    \( -name 'ballistics-*-win64.*' -o -name 'ballistics-*-web.zip' \) -exec cp {} "$downloads/" \; 2>/dev/null || true
echo "== the downloads it built, in $downloads:"
(cd "$downloads" && sha256sum ballistics-* 2>/dev/null) || echo "none"
for other in bookworm trixie; do
    [ "$other" != "$release" ] || continue
    [ "$(cat "$bare/$other-downloads/commit" 2>/dev/null)" = "$commit" ] || continue
    # A check of the other release that stopped before the downloads has
    # failed on its own: there is nothing to compare.
    if ! compgen -G "$bare/$other-downloads/ballistics-*" >/dev/null; then
        echo "== $other built no downloads of the same commit: nothing to compare"
        continue
    fi
    echo "== against those $other built of the same commit"
    "$source/tests/compare_downloads.sh" "$downloads" "$bare/$other-downloads" || status=1
done
exit $status
