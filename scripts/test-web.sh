#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The browser's pass of test.sh (./test.sh web runs it alone): builds the
# page and the tests for WebAssembly with Debian 13's emscripten and the Qt
# that scripts/cross-qt.sh builds (once, beside the Windows Qt), runs them
# through ctest in headless Chromium, each test program a page served from
# 127.0.0.1, all in the Debian 13 root of scripts/toolchain.sh whatever
# this machine runs (the script runs itself there), and compares the
# browser's results with this machine's desktop build's, bit for bit.
# Where that Qt is not built yet and the machine has fewer than 8 cores,
# the pass says so and is skipped (scripts/env.sh's cross_qt).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/env.sh

digest=build/web/results.digest
if ! in_toolchain_root; then
    ! too_few_cores web || exit 0
    rm -f "$digest"
    scripts/toolchain.sh scripts/test-web.sh
    # Skipped there: no Qt for the browser, and too few cores to build it.
    [ -f "$digest" ] || exit 0
    echo "== the browser's results: the desktop build's bits"
    ./scripts/deps.sh test
    cmake --preset test >/dev/null
    cmake --build --preset test --target results_digest
    exec tests/same_bits.sh build/test/tests/results_digest "$digest" --random 100000
fi

./scripts/deps.sh web-test
cross_qt web BALLISTICS_WEB_QT || exit 0
cross_build_folder build/web "$BALLISTICS_WEB_QT/lib/cmake/Qt6/qt.toolchain.cmake"

echo "== the browser: the page and the tests in headless Chromium"
# A browser for each test that runs: no more than 8 at a time.
CTEST_PARALLEL_LEVEL=$((CTEST_PARALLEL_LEVEL < 8 ? CTEST_PARALLEL_LEVEL : 8)) cmake --workflow --preset web

# Its results in Chromium, which runs here alone, for the comparison
# outside.
build/web/tests/results_digest_in_chromium --random 100000 >"$digest.new"
mv "$digest.new" "$digest"
