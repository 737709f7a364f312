#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The browser's pass of test.sh (./test.sh web runs it alone): builds the
# page and the tests for WebAssembly with the Qt that scripts/cross-qt.sh
# builds into the cache (once, beside the Windows Qt), runs them through
# ctest in headless Chromium, each test program a page served from
# 127.0.0.1, and compares the browser's results with the desktop build's,
# bit for bit. Building that Qt takes about 20 minutes on 15 cores: where it
# is not built yet and the machine has fewer than 8 cores, the pass says so
# and is skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs}
# A browser for each test that runs: no more than 8 at a time.
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$((jobs < 8 ? jobs : 8))}

./scripts/deps.sh test
BALLISTICS_WEB_QT=$(scripts/cross-qt.sh --prefix web)
export BALLISTICS_WEB_QT
if [ ! -f "$BALLISTICS_WEB_QT/.ballistics-complete" ]; then
    if [ "$jobs" -lt 8 ]; then
        echo "== the browser: skipped. Its Qt for WebAssembly is not built ($BALLISTICS_WEB_QT)," \
            "and building it takes about 20 minutes on 15 cores; this machine has $jobs." \
            "scripts/cross-qt.sh web builds it once, then ./test.sh web runs the pass."
        exit 0
    fi
    echo "== the browser: building its Qt for WebAssembly, once, into $BALLISTICS_WEB_QT"
    scripts/cross-qt.sh web
fi
./scripts/deps.sh web-test

echo "== the browser: the page and the tests in headless Chromium"
cmake --workflow --preset web

echo "== the browser's results: the desktop build's bits"
cmake --preset test >/dev/null
cmake --build --preset test --target results_digest
tests/same_bits.sh build/test/tests/results_digest build/web/tests/results_digest_in_chromium \
    --random 100000
