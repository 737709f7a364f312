#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Two builds give the same bits: runs the results digest of each (with the
# same arguments) and compares them line by line, naming what differs.
# With --except, the lines that begin with PREFIX are left out of the
# comparison (builds for two platforms draw text in different fonts).
# A DIGEST that is a file, not a program, is such a digest's output,
# written elsewhere with the same arguments (by a build in the Debian 13
# root of scripts/toolchain.sh, whose programs run only there).
# Usage: same_bits.sh [--except PREFIX] DIGEST-A DIGEST-B [ARGUMENTS...]
set -euo pipefail
except=
if [ "${1:-}" = --except ]; then
    except=$2
    shift 2
fi
a=$1 b=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The digest's lines as compared: without CR (Windows ends its lines with
# CR LF) and without those left out.
lines() {
    tr -d '\r' | awk -v except="$except" 'except == "" || index($0, except) != 1'
}
digest() { # DIGEST ARGUMENTS...: its lines
    local digest=$1
    shift
    if [ -f "$digest" ] && [ ! -x "$digest" ]; then
        cat "$digest"
    else
        "$digest" "$@"
    fi
}
digest "$a" "$@" 2>"$work/a.err" | lines >"$work/a" || { cat "$work/a.err"; echo "$a failed"; exit 1; }
digest "$b" "$@" 2>"$work/b.err" | lines >"$work/b" || { cat "$work/b.err"; echo "$b failed"; exit 1; }
if ! diff "$work/a" "$work/b" >"$work/diff"; then
    echo "the two builds differ in $(grep -c '^<' "$work/diff") of $(wc -l <"$work/a") lines:"
    head -n 40 "$work/diff"
    exit 1
fi
echo "the same bits in all $(wc -l <"$work/a") lines${except:+ (leaving out those of \"$except\")}"
