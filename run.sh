#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the program (Release) and opens its
# window; "./run.sh windows" builds the Windows program and opens it under
# Wine (scripts/windows.sh run); "./run.sh web" builds the browser's page
# instead and serves it on 127.0.0.1 (scripts/run-web.sh).
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = windows ]; then
    shift
    exec ./scripts/windows.sh run "$@"
fi
if [ "${1:-}" = web ]; then
    exec ./scripts/run-web.sh
fi
. scripts/env.sh
./scripts/deps.sh run
cmake --preset release >/dev/null
cmake --build --preset release
exec ./build/release/app/ballistics "$@"
