#!/usr/bin/env bash
# Builds the Debian package, installs it with apt-get on this machine, runs
# the installed program's real-window smoke test, and removes it again.
# Needs root or sudo; says so and is skipped (exit 77) without.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo -n true 2>/dev/null || { echo "needs root or password-less sudo"; exit 77; }
    sudo=(sudo -n)
fi
if dpkg-query -W -f='${db:Status-Status}' ballistics 2>/dev/null | grep -qx installed; then
    echo "ballistics is already installed here; not touching it"
    exit 77
fi

work=$(mktemp -d)
chmod 755 "$work"
cleanup() {
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq ballistics >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

(cd "$build" && cpack -G DEB -B "$work" >/dev/null)
deb=$(ls "$work"/ballistics_*.deb)
echo "package: $(basename "$deb")"
dpkg-deb --field "$deb" Depends
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null

for file in /usr/bin/ballistics \
    /usr/share/applications/io.github.ballistics.Ballistics.desktop \
    /usr/share/icons/hicolor/scalable/apps/io.github.ballistics.Ballistics.svg \
    /usr/share/metainfo/io.github.ballistics.Ballistics.metainfo.xml; do
    [ -e "$file" ] || { echo "not installed: $file"; exit 1; }
done
"$here/smoke_xvfb.sh" /usr/bin/ballistics

"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq ballistics >/dev/null
[ ! -e /usr/bin/ballistics ] || { echo "still installed after removal"; exit 1; }
echo "package installed, ran and removed"
