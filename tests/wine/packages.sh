#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The installer and the zip, made by cpack from the build, as a user meets
# them on a Windows that has nothing else: every program and DLL stripped,
# every DLL they load shipped or part of Windows, the licences beside them.
# The zip, unpacked, and the installer, run silently into a fresh Wine
# prefix, each start the program, whose window opens on a virtual X
# display; the uninstaller leaves nothing of it behind. Run as a user runs
# it, by its pages, the installer speaks Russian, as its uninstaller does,
# and its Start-menu entries are named in Russian.
# No style plugin ships: the program draws in Qt's Fusion style, which is
# part of Qt6Widgets.dll.
# Usage: packages.sh BUILD-DIR PACKAGE-DIR [SCREENSHOT.png]
#   SCREENSHOT.png  where to keep a picture of the installer's first page
set -euo pipefail
export LC_ALL=C.UTF-8
build=$1 packages=$2 screenshot=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/displays.sh"
. "$here/window.sh"
objdump=x86_64-w64-mingw32-objdump
read_window "$build/window.json"

new_wine_scratch
failed=0
check() { # WHAT COMMAND...
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
    else
        echo "FAILED: $what"
        failed=1
    fi
}

rm -rf "$packages"
cpack --config "$build/CPackConfig.cmake" -B "$packages" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    exit 1
}
installer=$(find "$packages" -maxdepth 1 -name 'ballistics-*-win64.exe')
zip=$(find "$packages" -maxdepth 1 -name 'ballistics-*-win64.zip')
[ -f "$installer" ] && [ -f "$zip" ] || { cat "$work/cpack.log"; echo "no installer or zip"; exit 1; }
ls -l "$installer" "$zip"

# --- what the zip holds ---------------------------------------------------

unzip -q "$zip" -d "$work/zip"
folder=$(find "$work/zip" -mindepth 1 -maxdepth 1 -type d)
find "$folder" -type f -printf '%P\n' | sort >"$work/files"
for file in ballistics.exe qt.conf Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll \
    libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll platforms/qwindows.dll \
    translations/qtbase_ru.qm LICENSE.txt THIRD-PARTY.txt \
    licenses/LGPL-3.txt licenses/qt6-base.txt licenses/gmp.txt licenses/mpfr4.txt \
    licenses/gcc-mingw-w64.txt licenses/mingw-w64.txt licenses/qt6-translations.txt; do
    check "the zip has $file" grep -qx "$file" "$work/files"
done
check "the zip has no style plugin" bash -c '! grep -q "^styles/" "$1"' sh "$work/files"

# A PE file is stripped when it has neither debugging sections nor
# entries in its symbol table. (grep reads every line here: one that stops
# at the first would end the pipe early, which pipefail counts.)
stripped() {
    ! "$objdump" -h "$1" | grep '\.debug' >/dev/null && ! "$objdump" -t "$1" | grep '^\[' >/dev/null
}
# The DLLs of Windows 10 and 11 themselves that the program and Qt load,
# msvcrt.dll, the C runtime MinGW builds for, among them.
system_dll() {
    case ${1,,} in
        advapi32.dll | authz.dll | comdlg32.dll | d3d9.dll | d3d11.dll | d3d12.dll | dwmapi.dll | \
            dwrite.dll | dxgi.dll | gdi32.dll | imm32.dll | kernel32.dll | mpr.dll | msvcrt.dll | \
            netapi32.dll | ole32.dll | oleaut32.dll | setupapi.dll | shcore.dll | shell32.dll | \
            shlwapi.dll | user32.dll | userenv.dll | uxtheme.dll | version.dll | winmm.dll | \
            winspool.drv | ws2_32.dll | wtsapi32.dll | api-ms-win-core-*.dll) return 0 ;;
    esac
    return 1
}
while read -r file; do
    case ${file,,} in *.exe | *.dll) ;; *) continue ;; esac
    check "$file is stripped" stripped "$folder/$file"
    for dll in $("$objdump" -p "$folder/$file" | sed -n 's/^\tDLL Name: //p'); do
        system_dll "$dll" || check "$file loads $dll, which ships" grep -qix "$dll" "$work/files"
    done
done <"$work/files"

# A program of the window subsystem, which opens no console window, with
# its icon in every size drawn and its version among its resources.
check "ballistics.exe is a program of the window subsystem" \
    eval '"$objdump" -p "$folder/ballistics.exe" | grep "^Subsystem.*(Windows GUI)" >/dev/null'
wrestool -x --type=14 "$folder/ballistics.exe" >"$work/icon.ico" 2>/dev/null || true
icon_sizes=$(icotool -l "$work/icon.ico" 2>/dev/null | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | tr '\n' ' ')
check "ballistics.exe carries its icon at 16, 24, 32, 48 and 128 pixels ($icon_sizes)" \
    test "$icon_sizes" = "16 24 32 48 128 "
check "ballistics.exe carries its version, with its Russian name" \
    eval 'wrestool -x --raw --type=16 "$folder/ballistics.exe" | iconv -c -f UTF-16LE -t UTF-8 |
        grep -a "$title" >/dev/null'

# The numbers come from the program's own code and MPFR, linked in, and
# from libstdc++'s decimal conversions: from no maths or conversion of
# msvcrt.dll, which differs between Windows versions (and Wine).
msvcrt_imports() {
    "$objdump" -p "$1" | awk '/DLL Name:/ {m = tolower($3) == "msvcrt.dll"; next} m && NF == 3 {print $3}'
}
no_msvcrt_maths() {
    ! msvcrt_imports "$1" | grep -xE '(sin|cos|tan|atan|atan2|pow|sqrt|exp|log|floor|ceil|strtod|_strtod_l|atof|_atodbl|sscanf)'
}
check "ballistics.exe takes no maths from msvcrt.dll" no_msvcrt_maths "$folder/ballistics.exe"
check "libstdc++-6.dll takes no number conversion from msvcrt.dll" \
    no_msvcrt_maths "$folder/libstdc++-6.dll"

# --- the zip and the installer under Wine -----------------------------------

start_xvfb "$work" || { echo "no X display"; exit 1; }

# opens PROGRAM: the window comes up, and goes when the program is ended.
opens() {
    wine "$1" >"$work/app.log" 2>&1 &
    local pid=$!
    wait_for_window || { cat "$work/app.log"; kill "$pid" 2>/dev/null; return 1; }
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    close_program
}
version_line() {
    wine "$1" --version 2>/dev/null | head -n 1 | tr -d '\r'
}

new_wine_prefix "$work/zip-wine"
check "the unpacked zip's window opens" opens "$folder/ballistics.exe"
# Without its platform plugin the same folder cannot open a window: the
# window above was the zip's own doing. (Qt first shows the message in a
# message box, when it has no console to write to; without a display Wine
# skips the box.)
mv "$folder/platforms" "$work/platforms-aside"
missing_line() {
    env -u DISPLAY wine "$folder/ballistics.exe" 2>&1 >/dev/null | tr -d '\r'
}
check "without platforms\\qwindows.dll it says so" \
    eval '[ "$(missing_line)" = "ballistics: the Qt platform plugin \"windows\" is not installed" ]'
mv "$work/platforms-aside" "$folder/platforms"
wineserver -k 2>/dev/null || true

new_wine_prefix "$work/installer-wine"
wine "$installer" /S
wineserver -w
installed="$WINEPREFIX/drive_c/Program Files/ballistics"
# The Start menu's folder and entry are named by the window's title.
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$title"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\ballistics'
registered() { wine reg query "$key" "$@" >/dev/null 2>&1; }
check "installed into Program Files" test -f "$installed/ballistics.exe"
(cd "$installed" && find . -type f ! -name Uninstall.exe -printf '%P\n' | sort) >"$work/installed"
check "installed the zip's files" diff "$work/files" "$work/installed"
check "a Start-menu entry for the program" \
    test -f "$menu/$title.lnk"
check "a Start-menu entry for the uninstaller, in Russian" \
    test -f "$menu/Удалить программу.lnk"
check "no Start-menu entry in English" eval '[ -z "$(find "$menu" -name "Uninstall*")" ]'
check "the uninstaller is registered" registered /v UninstallString
check "the installed program answers --version" \
    eval '[[ "$(version_line "$installed/ballistics.exe")" == "ballistics "* ]]'
check "the installed program's window opens" opens "$installed/ballistics.exe"

# The uninstaller runs on from a copy of itself in the temporary folder.
wine "$installed/Uninstall.exe" /S
wineserver -w
check "the uninstaller removed the program's folder" test ! -e "$installed"
check "the uninstaller removed the Start-menu entry" test ! -e "$menu"
check "the uninstaller removed its registration" eval '! registered'

# The installer as a user runs it, Return on every page: the button each
# page offers first (Далее, Принимаю, Установить, Готово).
setup_window() { window=$(window_of "Установка $title"); [ -n "$window" ]; }
# NSIS's Russian caption of the uninstaller ends in a blank.
uninstall_window() {
    window=$(xdotool search --onlyvisible --name "^Удаление $title ?\$" 2>/dev/null | head -n 1)
    [ -n "$window" ]
}
gone() { ! kill -0 "$1" 2>/dev/null; }
# next_pages PID: Return, page after page, until the program ends.
next_pages() {
    local i
    for ((i = 0; i < 12; i++)); do
        gone "$1" && return 0
        xdotool windowfocus --sync "$window" 2>/dev/null && xdotool key Return
        sleep 1.5
    done
    gone "$1"
}
wine "$installer" >"$work/setup.log" 2>&1 &
setup_pid=$!
check "the installer's window is titled in Russian" wait_until 60 "the installer's window" setup_window
sleep 1
[ -z "$screenshot" ] || import -window root "$screenshot" || true
check "the installer's pages pass by Return" next_pages "$setup_pid"
check "installed by its pages" test -f "$installed/ballistics.exe"
check "its Start-menu entries, in Russian" test -f "$menu/Удалить программу.lnk" -a -f "$menu/$title.lnk"
# The uninstaller's window comes from its copy in the temporary folder.
wine "$installed/Uninstall.exe" >"$work/uninstall.log" 2>&1 &
check "the uninstaller's window is titled in Russian" wait_until 60 "the uninstaller's window" uninstall_window
xdotool windowfocus --sync "$window" && xdotool key Return
check "the uninstaller removes the program" wait_until 60 "the program's folder to go" test ! -e "$installed"
# Its last page's Закрыть, once the removal is done.
closed() {
    { xdotool windowfocus --sync "$window" && xdotool key Return; } 2>/dev/null || true
    sleep 1
    ! uninstall_window
}
check "the uninstaller ends by its last page" wait_until 60 "the uninstaller to end" closed
wineserver -k 2>/dev/null || true
exit $failed
