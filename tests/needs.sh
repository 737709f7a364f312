#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test where every tool it needs, its NEEDS in tests/CMakeLists.txt,
# is installed. Where one is not, it names what is missing and exits with
# 77, which CTest shows as a skip (the test's SKIP_RETURN_CODE): never a
# failure, never a test that is not there. A tool is a command, or py:MODULE for a module of Debian's
# /usr/bin/python3.
# Usage: needs.sh TOOL... -- COMMAND [ARGUMENT...]
set -uo pipefail
missing=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    case $1 in
        py:*) /usr/bin/python3 -c "import ${1#py:}" >/dev/null 2>&1 || missing+=("Python's ${1#py:}") ;;
        *) command -v "$1" >/dev/null 2>&1 || missing+=("$1") ;;
    esac
    shift
done
if [ $# -lt 2 ]; then
    echo "usage: needs.sh TOOL... -- COMMAND [ARGUMENT...]" >&2
    exit 2
fi
shift
if [ ${#missing[@]} -gt 0 ]; then
    echo "skipped: not installed: ${missing[*]} (scripts/deps.sh test installs what the tests need)"
    exit 77
fi
exec "$@"
