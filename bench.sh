#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the benchmarks in Release and runs them; arguments go to Google
# Benchmark, e.g. ./bench.sh --benchmark_format=json > bench.json
set -euo pipefail
cd "$(dirname "$0")"
. scripts/env.sh
./scripts/deps.sh test
cmake --preset bench >/dev/null
# The benchmarks, and the two programs whose start-up bench/startup.sh
# measures, with the window's data it finds the window's title in.
cmake --build --preset bench >&2
exec ./build/bench/bench/ballistics_bench "$@"
