#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs one fuzz target from its seed corpus for a bounded time. New inputs
# go to a scratch folder, not into the committed corpus; a crashing input
# is printed so that it can be committed as a regression case once fixed.
set -uo pipefail
# BALLISTICS_FUZZ_SECONDS, where set, takes the place of the configured time.
fuzzer=$1 corpus=$2 seconds=${BALLISTICS_FUZZ_SECONDS:-$3}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$scratch/" "$scratch" "$corpus" 2>"$scratch/log"
status=$?
grep -E "^(stat::number_of_executed_units|stat::new_units_added|Done)" "$scratch/log"
if [ $status -ne 0 ]; then
    tail -n 60 "$scratch/log"
    for crash in "$scratch"/crash-* "$scratch"/leak-* "$scratch"/timeout-*; do
        [ -e "$crash" ] || continue
        echo "input $(basename "$crash") (commit it to $corpus once fixed):"
        od -A x -t x1z "$crash" | head -n 40
    done
fi
exit $status
