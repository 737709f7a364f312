#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo pass their validators with
# no error and no warning.
set -uo pipefail
dir=$1
status=0
out=$(desktop-file-validate "$dir/io.github.ballistics.Ballistics.desktop" 2>&1) || status=1
echo "$out"
if grep -E ': (error|warning):' <<<"$out"; then status=1; fi
out=$(appstreamcli validate --no-net "$dir/io.github.ballistics.Ballistics.metainfo.xml" 2>&1) || status=1
echo "$out"
if grep -E '^[EW]:' <<<"$out"; then status=1; fi
exit $status
