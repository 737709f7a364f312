#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up time, from starting the program under Xvfb until its window is
# mapped, as the median of several runs, beside the same for a minimal Qt
# Widgets window built in the same tree; and the peak resident memory of
# both. Usage: bench/startup.sh [RUNS [BUILD]] (15 runs, after ./bench.sh
# has built them into build/bench; BUILD another build with the
# benchmarks, such as build/test).
set -euo pipefail
# The window's title is Cyrillic: xdotool matches it only in a UTF-8 locale.
export LC_ALL=C.UTF-8
cd "$(dirname "$0")/.."
runs=${1:-15}
build=${2:-build/bench}
for program in "$build/app/ballistics" "$build/bench/minimal_window"; do
    [ -x "$program" ] || { echo "$program is missing: run ./bench.sh first"; exit 1; }
done
. scripts/displays.sh
new_scratch
start_xvfb "$work"

measure() { # window title, then the command; prints "milliseconds peak-kB"
    local title=$1 start end pid hwm
    shift
    start=$(date +%s%N)
    "$@" 2>/dev/null &
    pid=$!
    # Polled every 2 ms: xdotool's own --sync looks only twice a second,
    # and wait_until every 50 ms. A window that has not come after 60 s
    # never will.
    local deadline=$((start + 60000000000))
    until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do
        if [ "$(date +%s%N)" -gt "$deadline" ]; then
            echo "gave up after 60 s waiting for the window \"$title\"" >&2
            exit 1
        fi
        sleep 0.002
    done
    end=$(date +%s%N)
    sleep 0.3
    hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(( (end - start) / 1000000 )) $hwm"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

names=(ballistics minimal minimal-text)
title=$(python3 tests/scriptdata.py "$build/window.json" title)
titles=("$title" "Minimal window" "Minimal window with text")
programs=("$build/app/ballistics" "$build/bench/minimal_window" "$build/bench/minimal_window")
options=("" "" --text)
# Round by round, so that a change in the machine's load touches all alike;
# the first round only warms the caches.
for round in $(seq 0 "$runs"); do
    for i in "${!names[@]}"; do
        read -r -a arguments <<<"${options[$i]}"
        result=$(measure "${titles[$i]}" "${programs[$i]}" "${arguments[@]}")
        [ "$round" -gt 0 ] && echo "$result" >>"$work/${names[$i]}"
    done
done

printf '%-14s %14s %16s\n' program "start-up (ms)" "peak RSS (MB)"
for name in "${names[@]}"; do
    ms=$(cut -d' ' -f1 "$work/$name" | median)
    kb=$(cut -d' ' -f2 "$work/$name" | sort -n | tail -n 1)
    printf '%-14s %14s %16.1f\n' "$name" "$ms" "$(echo "$kb / 1024" | bc -l)"
done
