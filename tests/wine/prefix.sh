#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes a fresh Wine prefix, once for a whole test run, so that no test
# leans on what an earlier run left in it; with --stop, ends the prefix's
# Wine server once the run is over.
# Usage: prefix.sh [--stop] PREFIX
set -euo pipefail
. "$(dirname "$0")/../../scripts/env.sh"
if [ "$1" = --stop ]; then
    WINEPREFIX=$2 wineserver -k 2>/dev/null || true
    exit 0
fi
export WINEPREFIX=$1 WINEDEBUG=-all
WINEPREFIX=$1 wineserver -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
# 64-bit Wine alone warns that it has no 32-bit rundll32: nothing here
# needs one.
wine wineboot --init 2>&1 | grep -v 'syswow64' || true
wineserver -w
test -f "$WINEPREFIX/system.reg"
echo "Wine prefix ready: $WINEPREFIX"
