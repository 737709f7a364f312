#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The desktop entry and the AppStream metainfo pass their validators, the
# latter pedantically, with nothing above information.
# Usage: validate_desktop_files.sh DESKTOP-FILE METAINFO
set -uo pipefail
desktop=$1 metainfo=$2
status=0
out=$(desktop-file-validate "$desktop" 2>&1) || status=1
echo "$out"
if grep -E ': (error|warning):' <<<"$out"; then status=1; fi
out=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || status=1
echo "$out"
if grep -E '^[EW]:' <<<"$out"; then status=1; fi
exit $status
