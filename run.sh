#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the program (Release) and opens its window.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh run
cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(nproc)"
exec ./build/release/ui/ballistics "$@"
