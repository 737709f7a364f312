#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds with warnings as errors and runs every
# test through ctest: the plain build (with the benchmarks' smoke run), the
# whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# and each fuzz target for a bounded time (BALLISTICS_FUZZ_SECONDS, 60).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
jobs=$(nproc)
fuzz_seconds=${BALLISTICS_FUZZ_SECONDS:-60}

echo "== build and test"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBALLISTICS_WERROR=ON \
    -DBALLISTICS_BENCHMARKS=ON >/dev/null
cmake --build build/test --parallel "$jobs"
ctest --test-dir build/test --output-on-failure --parallel "$jobs"

echo "== the same tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBALLISTICS_WERROR=ON \
    -DBALLISTICS_SANITIZE=ON -DBALLISTICS_BENCHMARKS=OFF >/dev/null
cmake --build build/sanitize --parallel "$jobs"
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir build/sanitize --output-on-failure --parallel "$jobs"

echo "== fuzzing, ${fuzz_seconds} s per target"
cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBALLISTICS_WERROR=ON -DBALLISTICS_FUZZ=ON -DBALLISTICS_BENCHMARKS=OFF \
    -DBALLISTICS_FUZZ_SECONDS="$fuzz_seconds" >/dev/null
cmake --build build/fuzz --parallel "$jobs" --target numbers_fuzz model_fuzz commands_fuzz
log=build/fuzz/fuzz.log
status=0
ctest --test-dir build/fuzz --tests-regex '^fuzz_' --verbose --parallel 3 >"$log" 2>&1 || status=$?
grep -E 'stat::number_of_executed_units|stat::new_units_added|Test +#[0-9]+: fuzz|tests passed' "$log"
if [ "$status" -ne 0 ]; then
    tail -n 150 "$log"
    exit "$status"
fi
