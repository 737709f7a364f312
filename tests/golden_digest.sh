#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The results as they are meant to be: runs the results digest with
# 100000 pseudo-random inputs per formula and compares it line by line
# with the committed one, tests/data/results.digest, naming what differs.
# A change to any result, on every platform at once, fails here until the
# committed digest is renewed on purpose, the reason given in the commit:
#   tests/golden_digest.sh --renew tests/data/results.digest build/test/tests/results_digest
# With --except, the lines that begin with PREFIX are left out (a platform
# that draws the commands' pictures in its own fonts).
# Usage: golden_digest.sh [--except PREFIX] GOLDEN DIGEST-COMMAND...
#        golden_digest.sh --renew GOLDEN DIGEST-COMMAND...
set -euo pipefail
random=100000
except='' renew=no
case ${1:-} in
    --except)
        except=$2
        shift 2
        ;;
    --renew)
        renew=yes
        shift
        ;;
esac
if [ $# -lt 2 ]; then
    echo "usage: golden_digest.sh [--except PREFIX | --renew] GOLDEN DIGEST-COMMAND..." >&2
    exit 2
fi
golden=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The canvas's pictures on the platform that needs no display (the
# browser takes its own whatever is asked).
export QT_QPA_PLATFORM=offscreen
# Without CR (Windows ends its lines with CR LF) and without those left out.
lines() {
    tr -d '\r' | awk -v except="$except" 'except == "" || index($0, except) != 1'
}
"$@" --random "$random" 2>"$work/err" | lines >"$work/made" ||
    { cat "$work/err"; echo "$* failed"; exit 1; }
if [ "$renew" = yes ]; then
    cp "$work/made" "$golden"
    echo "$golden renewed: $(wc -l <"$golden") lines; say in the commit why the results changed"
    exit 0
fi
lines <"$golden" >"$work/golden"
if ! diff "$work/golden" "$work/made" >"$work/diff"; then
    echo "the results differ from $golden in $(grep -c '^>' "$work/diff") of $(wc -l <"$work/golden") lines:"
    head -n 40 "$work/diff"
    echo "Where the change is meant, renew the digest from the plain build and say why in the commit:"
    echo "  tests/golden_digest.sh --renew tests/data/results.digest build/test/tests/results_digest"
    exit 1
fi
echo "the committed results in all $(wc -l <"$work/golden") lines${except:+ (leaving out those of \"$except\")}"
