#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian 13 (trixie) root in which everything a user downloads is
# built, whatever Debian this machine runs: the Qt, GMP and MPFR for
# Windows and the browser (scripts/cross-qt.sh), the Windows program and
# the page, and their tests under Wine and in the browsers. So the
# downloads come from one Qt, one MinGW-w64 and one emscripten, the same
# bytes whoever builds them; the Debian package stays built by this
# machine's own Debian.
# The root is laid out once (debootstrap --variant=minbase from the mirror
# this machine's apt uses, its apt on trixie and trixie-updates there),
# kept in the cache outside the tree and reused; at each entry the
# packages of the Windows and browser passes that it lacks are installed
# into it. The tree is mounted at its own path inside, and the command runs
# in the tree's folder with the root's own /proc, /sys, /dev and /tmp, as
# the user who called it: as root, or, through sudo, as that user, with
# the HOME of a user of that name in the root. Nothing is left mounted once
# it ends. A command run inside the root already runs as it is.
# Usage: scripts/toolchain.sh COMMAND [ARGUMENT...]
#        scripts/toolchain.sh --path   prints the root's folder, laid out or not
# The root: ${XDG_CACHE_HOME:-$HOME/.cache}/ballistics/trixie-root (its
# layout's log beside it); deleting it (as root) makes the next entry lay
# it out anew.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source=$(cd "$here/.." && pwd)
. "$here/env.sh"
usage() { echo "usage: scripts/toolchain.sh COMMAND [ARGUMENT...] | --path" >&2; exit 2; }
[ $# -ge 1 ] || usage
if in_toolchain_root; then
    [ "$1" != --path ] || { echo /; exit; }
    exec "$@"
fi
release=trixie
cache=${BALLISTICS_TOOLCHAIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ballistics}
root=$cache/$release-root
[ "$1" != --path ] || { echo "$root"; exit; }

# What the command inside gets of this environment: the jobs, the
# project's own settings, the display, CI's mark and the terminal.
mapfile -t passed < <(compgen -e | grep '^BALLISTICS_' | grep -v '^BALLISTICS_TOOLCHAIN_' || true)
passed+=(CMAKE_BUILD_PARALLEL_LEVEL CTEST_PARALLEL_LEVEL OMP_NUM_THREADS SOURCE_DATE_EPOCH DISPLAY CI TERM)
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "scripts/toolchain.sh: the Debian 13 root needs root or sudo" >&2; exit 1; }
    assignments=()
    for var in "${passed[@]}"; do
        [ -z "${!var+set}" ] || assignments+=("$var=${!var}")
    done
    xauthority=${XAUTHORITY:-$HOME/.Xauthority}
    [ ! -r "$xauthority" ] || assignments+=("BALLISTICS_TOOLCHAIN_XAUTHORITY=$xauthority")
    exec sudo env "${assignments[@]}" BALLISTICS_TOOLCHAIN_CACHE="$cache" \
        BALLISTICS_TOOLCHAIN_USER="$(id -u):$(id -g):$(id -un)" "$0" "$@"
fi
IFS=: read -r uid gid user <<<"${BALLISTICS_TOOLCHAIN_USER:-0:0:root}"
xauthority=${BALLISTICS_TOOLCHAIN_XAUTHORITY:-${XAUTHORITY:-$HOME/.Xauthority}}

# Laid out under a lock, into a folder of its own that becomes the root
# once it is complete.
mkdir -p "$cache"
exec 7>"$cache/.$release-root.lock"
flock 7
if [ ! -f "$root/etc/ballistics-toolchain" ]; then
    "$here/deps.sh" toolchain
    mirror=$(debian_mirror)
    echo "== laying out the Debian 13 root $root from $mirror"
    debootstrap_minbase "$release" "$root.new" "$mirror" "$root.log" || exit 1
    rm -f "$root.new/etc/apt/sources.list"
    cat >"$root.new/etc/apt/sources.list.d/debian.sources" <<EOF
Types: deb
URIs: $mirror
Suites: $release $release-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    # apt keeps no package once it is installed: the root is big enough.
    echo 'APT::Keep-Downloaded-Packages "false";' >"$root.new/etc/apt/apt.conf.d/90ballistics"
    echo "Debian $release from $mirror, laid out $(date -u +%Y-%m-%dT%H:%M:%SZ)" \
        >"$root.new/etc/ballistics-toolchain"
    mv "$root.new" "$root"
fi
exec 7>&-

# The user who called, by name, in the root's own files.
home=/root
if [ "$uid" -ne 0 ]; then
    home=/home/$user
    grep -q "^[^:]*:[^:]*:$uid:" "$root/etc/passwd" \
        || echo "$user:x:$uid:$gid::$home:/bin/bash" >>"$root/etc/passwd"
    grep -q "^[^:]*:[^:]*:$gid:" "$root/etc/group" || echo "$user:x:$gid:" >>"$root/etc/group"
    install -d -o "$uid" -g "$gid" "$root$home"
fi
# The cross builds' cache inside the root, at one path whoever builds.
install -d -o "$uid" -g "$gid" "$root/var/cache/ballistics"
cp /etc/resolv.conf "$root/etc/resolv.conf"

environment=(PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME="$home" USER="$user"
    LOGNAME="$user" LANG=C.UTF-8)
for var in "${passed[@]}"; do
    [ -z "${!var+set}" ] || environment+=("$var=${!var}")
done
[ -z "${DISPLAY:-}" ] || [ ! -r "$xauthority" ] || environment+=(XAUTHORITY=/tmp/.Xauthority)

# In a mount namespace of its own: the root becomes the namespace's own
# root (pivot_root, not chroot, so that programs inside, the browsers'
# sandboxes among them, can make namespaces of their own), the tree at its
# path, the X sockets where a display is given; then the packages as root,
# and the command as the user.
exec unshare --mount --propagation private bash -c '
    set -e
    root=$1 tree=$2 xauthority=$3 owner=$4
    shift 4
    mount --bind "$root" "$root"
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
    mkdir -p "$root$tree"
    mount --bind "$tree" "$root$tree"
    if [ -n "${DISPLAY:-}" ]; then
        if [ -d /tmp/.X11-unix ]; then
            mkdir "$root/tmp/.X11-unix"
            mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
        fi
        if [ -r "$xauthority" ]; then
            cp "$xauthority" "$root/tmp/.Xauthority"
            chown "$owner" "$root/tmp/.Xauthority"
        fi
    fi
    cd "$root"
    pivot_root . .
    umount -l .
    exec chroot . "$@"
' toolchain "$root" "$source" "$xauthority" "$uid:$gid" /usr/bin/env -i "${environment[@]}" bash -c '
    set -e
    cd "$1"
    owner=$2
    shift 2
    scripts/deps.sh windows web-test cross-windows cross-web >&2
    [ "$owner" != 0:0 ] || exec "$@"
    exec chroot --userspec="$owner" --skip-chdir / "$@"
' toolchain-inside "$source" "$uid:$gid" "$@"
