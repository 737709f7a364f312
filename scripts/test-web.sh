#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The browser's pass of test.sh (./test.sh web runs it alone): builds the
# page and the tests for WebAssembly with the Qt that scripts/cross-qt.sh
# builds into the cache (once, beside the Windows Qt), runs them through
# ctest in headless Chromium, each test program a page served from
# 127.0.0.1, and compares the browser's results with the desktop build's,
# bit for bit. Where that Qt is not built yet and the machine has fewer
# than 8 cores, the pass says so and is skipped (scripts/env.sh's cross_qt).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/env.sh

./scripts/deps.sh web-test
cross_qt web BALLISTICS_WEB_QT || exit 0

echo "== the browser: the page and the tests in headless Chromium"
# A browser for each test that runs: no more than 8 at a time.
CTEST_PARALLEL_LEVEL=$((CTEST_PARALLEL_LEVEL < 8 ? CTEST_PARALLEL_LEVEL : 8)) cmake --workflow --preset web

echo "== the browser's results: the desktop build's bits"
cmake --preset test >/dev/null
cmake --build --preset test --target results_digest
tests/same_bits.sh build/test/tests/results_digest build/web/tests/results_digest_in_chromium \
    --random 100000
