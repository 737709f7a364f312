#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Two folders of downloads, made by two builds, are the same: every file
# inside each zip of the first the same bytes as in the second's zip of
# that name, with no file more or less, and every download itself the same
# bytes. Says how many files each zip holds and names those that differ.
# Usage: compare_downloads.sh FOLDER-A FOLDER-B
set -euo pipefail
export LC_ALL=C.UTF-8
a=$1 b=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
zips=0
for zip in "$a"/*.zip; do
    [ -f "$zip" ] || continue
    zips=$((zips + 1))
    name=${zip##*/}
    if [ ! -f "$b/$name" ]; then
        echo "FAILED: $b has no $name"
        status=1
        continue
    fi
    mkdir -p "$work/a" "$work/b"
    unzip -q "$zip" -d "$work/a/$name"
    unzip -q "$b/$name" -d "$work/b/$name"
    files=0 differ=()
    while IFS= read -r file; do
        files=$((files + 1))
        cmp -s "$work/a/$name/$file" "$work/b/$name/$file" || differ+=("$file")
    done < <(cd "$work/a/$name" && find . -type f -printf '%P\n' | sort)
    other=$(diff <(cd "$work/a/$name" && find . -printf '%P\n' | sort) \
        <(cd "$work/b/$name" && find . -printf '%P\n' | sort) || true)
    if [ -n "$other" ]; then
        echo "FAILED: the two $name hold other files:"
        echo "$other"
        status=1
    fi
    if [ ${#differ[@]} -gt 0 ]; then
        echo "FAILED: ${#differ[@]} of the $files files in $name differ: ${differ[*]}"
        status=1
    else
        echo "ok: all $files files in $name are the same bytes"
    fi
done
[ "$zips" -gt 0 ] || { echo "FAILED: no zip in $a"; exit 1; }
for file in "$a"/*; do
    [ -f "$file" ] || continue
    if cmp -s "$file" "$b/${file##*/}"; then
        echo "ok: ${file##*/} is the same bytes ($(stat -c %s "$file") bytes)"
    else
        echo "FAILED: ${file##*/} differs"
        status=1
    fi
done
exit $status
