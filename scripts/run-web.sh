#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# ./run.sh web: installs what is missing, builds the browser's page (with
# Debian 13's emscripten and the Qt for WebAssembly of scripts/cross-qt.sh,
# built once, in the Debian 13 root of scripts/toolchain.sh, where the
# script runs itself) and serves it on 127.0.0.1 until Ctrl+C.
# BALLISTICS_WEB_PORT sets the port (8080).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/env.sh
in_toolchain_root || exec scripts/toolchain.sh scripts/run-web.sh
./scripts/deps.sh web
BALLISTICS_WEB_QT=$(scripts/cross-qt.sh --prefix web)
export BALLISTICS_WEB_QT
scripts/cross-qt.sh web
cross_build_folder build/web "$BALLISTICS_WEB_QT/lib/cmake/Qt6/qt.toolchain.cmake"
cmake --preset web >/dev/null
cmake --build --preset web --target ballistics_page
port=${BALLISTICS_WEB_PORT:-8080}
echo "The page: http://127.0.0.1:$port/ballistics.html (Ctrl+C stops the server)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/page
