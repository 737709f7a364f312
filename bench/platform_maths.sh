#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# How often the platforms' own maths libraries round the other way: builds
# bench/platform_maths.cpp for Linux (glibc) and for Windows (MinGW-w64,
# with msvcrt.dll, run under Wine), runs both on the same N arguments per
# function and tells, per function, how many results of each differ from
# the correctly rounded one, and in how many the two platforms differ from
# each other. Needs the Windows Qt folder of scripts/cross-qt.sh for its
# GMP and MPFR.
# Usage: bench/platform_maths.sh WINDOWS-QT-FOLDER [N]   (N: 1000000)
set -euo pipefail
qt=$1 n=${2:-1000000}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../scripts/env.sh"
root=$here/..
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sources=("$here/platform_maths.cpp" "$root/model/correctlyrounded.cpp")
flags=(-std=c++20 -O2 -ffp-contract=off -I"$root")
g++ "${flags[@]}" -o "$work/linux" "${sources[@]}" -lmpfr -lgmp
x86_64-w64-mingw32-g++-posix "${flags[@]}" -isystem "$qt/include" -static -o "$work/windows.exe" \
    "${sources[@]}" "$qt/lib/libmpfr.a" "$qt/lib/libgmp.a"
# Which library each function of the Windows program comes from: those
# msvcrt.dll exports and the program imports, the rest MinGW-w64's own.
imports=$(x86_64-w64-mingw32-objdump -p "$work/windows.exe" | awk '/DLL Name: msvcrt.dll/ {m=1; next} /DLL Name:/ {m=0} m && NF==3 {print $3}')
for f in sin cos tan atan sqrt pow; do
    if grep -qx "$f" <<<"$imports"; then
        echo "Windows: $f from msvcrt.dll"
    else
        echo "Windows: $f from MinGW-w64's libmingwex"
    fi
done

"$work/linux" "$n" >"$work/linux.txt" &
linux=$!
WINEPREFIX=$work/wine WINEDEBUG=-all wine "$work/windows.exe" "$n" 2>/dev/null | tr -d '\r' >"$work/windows.txt"
wait "$linux"
WINEPREFIX=$work/wine wineserver -k 2>/dev/null || true

# Per function: arguments, glibc's differences from the correctly rounded
# results, MinGW's/msvcrt's, and the arguments where the two differ.
awk -v n="$n" '
    FNR == 1 { platform++ }
    $1 == "total" { total[platform, $2] = $4; names[$2]; next }
    { value[platform, $1, $2] = $3; correct[$1, $2] = $4; seen[$1, $2] }
    END {
        printf "%-6s %10s %14s %14s %14s\n", "", "arguments", "glibc", "MinGW/msvcrt", "they differ"
        split("sin cos tan atan sqrt pow2 pow4", order, " ")
        for (k = 1; k <= 7; k++) {
            f = order[k]
            differ = 0
            for (key in seen) {
                split(key, part, SUBSEP)
                if (part[1] != f) continue
                a = ((1, f, part[2]) in value) ? value[1, f, part[2]] : correct[f, part[2]]
                b = ((2, f, part[2]) in value) ? value[2, f, part[2]] : correct[f, part[2]]
                if (a != b) differ++
            }
            printf "%-6s %10d %14d %14d %14d\n", f, n, total[1, f], total[2, f], differ
        }
    }' "$work/linux.txt" "$work/windows.txt"
