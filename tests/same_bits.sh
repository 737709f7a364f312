#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Two builds give the same bits: runs the results digest of each (with the
# same arguments) and compares them line by line, naming what differs.
# Usage: same_bits.sh DIGEST-A DIGEST-B [ARGUMENTS...]
set -euo pipefail
a=$1 b=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$a" "$@" >"$work/a" 2>"$work/a.err" || { cat "$work/a.err"; echo "$a failed"; exit 1; }
"$b" "$@" >"$work/b" 2>"$work/b.err" || { cat "$work/b.err"; echo "$b failed"; exit 1; }
if ! diff "$work/a" "$work/b" >"$work/diff"; then
    echo "the two builds differ in $(grep -c '^<' "$work/diff") of $(wc -l <"$work/a") lines:"
    head -n 40 "$work/diff"
    exit 1
fi
echo "the same bits in all $(wc -l <"$work/a") lines"
