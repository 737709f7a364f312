#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the program (Release) and opens its
# window; "./run.sh windows" builds the Windows program and opens it under
# Wine (scripts/windows.sh run).
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = windows ]; then
    shift
    exec ./scripts/windows.sh run "$@"
fi
./scripts/deps.sh run
cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(nproc)"
exec ./build/release/ui/ballistics "$@"
