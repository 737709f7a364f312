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
# (scripts/test-web.sh), which "./test.sh web" runs alone.
# "./test.sh quick" is what a contributor runs after every change: the
# plain build and every test of it but the package builds and Orca.
# Each pass is a workflow preset of CMakePresets.json; the jobs are
# CMake's and CTest's own CMAKE_BUILD_PARALLEL_LEVEL and
# CTEST_PARALLEL_LEVEL, every core where they are not set.
set -euo pipefail
cd "$(dirname "$0")"
case ${1:-} in
    windows) exec ./scripts/windows.sh test ;;
    web) exec ./scripts/test-web.sh ;;
    quick | "") ;;
    *)
        echo "usage: ./test.sh [quick | windows | web]" >&2
        exit 2
        ;;
esac
. scripts/env.sh
./scripts/deps.sh test

if [ "${1:-}" = quick ]; then
    echo "== the quick tier: build and test, all but the package builds and Orca"
    exec cmake --workflow --preset quick
fi

echo "== build and test"
cmake --workflow --preset test

echo "== the results in a build for this very processor: the same bits"
cmake --workflow --preset native
tests/same_bits.sh build/test/tests/results_digest build/native/tests/results_digest --random 100000

echo "== the same tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --workflow --preset sanitize

export BALLISTICS_FUZZ_SECONDS=${BALLISTICS_FUZZ_SECONDS:-60}
echo "== fuzzing, ${BALLISTICS_FUZZ_SECONDS} s per target"
mkdir -p build/fuzz
log=build/fuzz/fuzz.log
status=0
cmake --workflow --preset fuzz >"$log" 2>&1 || status=$?
grep -E 'stat::number_of_executed_units|stat::new_units_added|Test +#[0-9]+: fuzz|tests passed' "$log"
if [ "$status" -ne 0 ]; then
    tail -n 150 "$log"
    exit "$status"
fi

./scripts/windows.sh test
./scripts/test-web.sh
