#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds with warnings as errors and runs every
# test through ctest: the plain build (with the benchmarks' smoke run), the
# results again in a build for this very processor, which must give the
# same bits, the whole suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, each fuzz target for a bounded time
# (BALLISTICS_FUZZ_SECONDS, 60), then the Windows pass (scripts/windows.sh
# test), which "./test.sh windows" runs alone, and the browser's pass
# (scripts/test-web.sh), which "./test.sh web" runs alone. The
# configurations are the presets of CMakePresets.json.
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = windows ]; then
    exec ./scripts/windows.sh test
fi
if [ "${1:-}" = web ]; then
    exec ./scripts/test-web.sh
fi
. scripts/env.sh
./scripts/deps.sh test
fuzz_seconds=${BALLISTICS_FUZZ_SECONDS:-60}

echo "== build and test"
cmake --preset test >/dev/null
cmake --build --preset test
ctest --preset test

echo "== the results in a build for this very processor: the same bits"
cmake --preset native >/dev/null
cmake --build --preset native
ctest --preset native
tests/same_bits.sh build/test/tests/results_digest build/native/tests/results_digest --random 100000

echo "== the same tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
ctest --preset sanitize

echo "== fuzzing, ${fuzz_seconds} s per target"
cmake --preset fuzz -DBALLISTICS_FUZZ_SECONDS="$fuzz_seconds" >/dev/null
cmake --build --preset fuzz
log=build/fuzz/fuzz.log
status=0
ctest --preset fuzz --parallel 3 >"$log" 2>&1 || status=$?
grep -E 'stat::number_of_executed_units|stat::new_units_added|Test +#[0-9]+: fuzz|tests passed' "$log"
if [ "$status" -ne 0 ]; then
    tail -n 150 "$log"
    exit "$status"
fi

./scripts/windows.sh test
./scripts/test-web.sh
