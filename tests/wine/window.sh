# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by the tests that run the Windows window under Wine, after
# scripts/displays.sh: a fresh Wine prefix, the window found by its title,
# and the window driven as a keyboard user drives it: the focus moved
# along the Tab order, text typed, fields read through the clipboard. The
# window's title, size and Tab order are those of the build's window.json
# (read_window).

scriptdata=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/scriptdata.py
focused=0
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/env.sh"

# window_data ARGUMENT...: what tests/scriptdata.py reads of the window's
# data or of the examples (read_window names the data).
window_data() {
    python3 "$scriptdata" "$window_json" "$@"
}

# read_window WINDOW.json: sets title and tab_order, the controls in the
# order Tab moves the focus, from the first, which has it when the window
# opens.
read_window() {
    window_json=$1
    local order
    title=$(window_data title) && order=$(window_data tab-order) || return 1
    read -r -a tab_order <<<"$order"
}

# new_wine_scratch: sets work to a new folder, which goes when the script
# ends, after the Wine server of the prefix in use and every background
# job the script has started (scripts/displays.sh's new_scratch, with Wine).
new_wine_scratch() {
    unset WINEPREFIX
    work=$(mktemp -d)
    trap '[ -z "${WINEPREFIX:-}" ] || wineserver -k 2>/dev/null || true
        kill $(jobs -p) 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
}

# fail MESSAGE: ends the test with the message and what the program wrote
# to $work/app.log.
fail() {
    echo "$1"
    echo "-- the program's own output:"
    cat "$work/app.log" 2>/dev/null || true
    exit 1
}

# new_wine_prefix DIR: makes a Wine prefix in DIR and exports WINEPREFIX;
# the program is to find no DLL or Qt setting of the caller's.
new_wine_prefix() {
    export WINEPREFIX=$1 WINEDEBUG=-all
    unset WINEPATH
    local name
    for name in $(compgen -e); do
        case $name in QT_* | WINEQT_*) unset "$name" ;; esac
    done
    # 64-bit Wine alone warns that it has no 32-bit rundll32: nothing here
    # needs one.
    wine wineboot --init >"$1.log" 2>&1 || { cat "$1.log"; return 1; }
    wineserver -w
    windows_fonts "$1"
}

# windows_fonts PREFIX: the fonts the window names, where Windows has them:
# Wine's MS Sans Serif (Debian's fonts-wine) in the Fonts folder, and
# Liberation Serif, of Times New Roman's metrics, for Times New Roman,
# which Wine lacks.
windows_fonts() {
    ln -sf /usr/share/wine/fonts/* "$1/drive_c/windows/Fonts/"
    WINEPREFIX=$1 wine reg add 'HKCU\Software\Wine\Fonts\Replacements' \
        /v 'Times New Roman' /d 'Liberation Serif' /f >/dev/null 2>&1
}

window_found() {
    window=$(window_of "$title")
    [ -n "$window" ]
}

# wait_for_window: sets window to the program's X window once it is mapped.
wait_for_window() {
    wait_until 90 "the window to be mapped" window_found
}

# close_program: ends the program with the prefix's Wine server and waits
# until its window has left the X server, which destroys it a moment
# after the program is gone: the next window found by the title is then
# the next program's.
close_program() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    wait_until 10 "the closed program's window to go" window_gone
}
window_gone() {
    [ -z "$(window_of "$title")" ]
}

# focus_window: gives the window the keyboard; the focus is in the first
# control of the Tab order.
focus_window() {
    xdotool windowfocus --sync "$window"
    focused=0
    sleep 0.5
}

# tab_to NAME: presses Tab until the focus is in the control NAME.
tab_to() {
    local i steps=-1
    for i in "${!tab_order[@]}"; do
        [ "${tab_order[$i]}" = "$1" ] && steps=$(((i - focused + ${#tab_order[@]}) % ${#tab_order[@]}))
    done
    [ "$steps" -ge 0 ] || { echo "no control $1 in the Tab order" >&2; return 1; }
    for ((i = 0; i < steps; i++)); do
        xdotool key --delay 30 Tab
    done
    focused=$(((focused + steps) % ${#tab_order[@]}))
}

# type_into NAME TEXT: the field's text replaced by TEXT, typed.
type_into() {
    tab_to "$1"
    xdotool key --delay 30 ctrl+a BackSpace
    xdotool type --delay 30 "$2"
}

# press NAME: the button pressed with the space bar.
press() {
    tab_to "$1"
    xdotool key --delay 30 space
}

copied() {
    printf '' | xclip -selection clipboard
    xdotool key --delay 30 ctrl+a ctrl+c
    sleep 0.2
    text=$(xclip -selection clipboard -o 2>/dev/null || true)
    [ -n "$text" ]
}

# read_field NAME: sets text to the field's text, selected and copied; a
# busy machine may take a moment to answer.
read_field() {
    tab_to "$1"
    wait_until 20 "the text of $1 on the clipboard" copied
}
