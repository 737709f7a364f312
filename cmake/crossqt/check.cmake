# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DCROSSQT_TARGET=windows|web -DDIR=BUILD -DPREFIX=QT -DWINE_PREFIX=DIR -P check.cmake
# Runs the programs of scripts/crosscheck built in DIR: the digits of one
# MPFR sine, and on Windows the Qt Tests under Wine. The browser's Qt
# programs run in a browser, not in node: they are only linked here.
set(expected "sin(1) = 0.84147098480789650488 = 0xd.76aa47848677p-4")
if(CROSSQT_TARGET STREQUAL windows)
    set(ENV{WINEPREFIX} ${WINE_PREFIX})
    set(ENV{WINEDEBUG} -all)
    set(ENV{WINEPATH} ${PREFIX}/bin)
    set(sine wine ${DIR}/mpfrsin.exe)
else()
    set(sine node ${DIR}/mpfrsin.js)
endif()
execute_process(COMMAND ${sine} OUTPUT_VARIABLE out COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\r" "" out "${out}")
message("${out}")
string(REGEX MATCH "^[^\n]*" first "${out}")
if(NOT first STREQUAL expected)
    message(FATAL_ERROR "expected: ${expected}")
endif()

if(CROSSQT_TARGET STREQUAL web)
    foreach(file hello.html hello.js hello.wasm tst_crossqt.html tst_crossqt.js tst_crossqt.wasm)
        file(SIZE ${DIR}/${file} size)
        message("${file}: ${size} bytes")
    endforeach()
    return()
endif()
# Wine passes no QT_* variable on to the program; WINEQT_* arrive as
# QT_*. Qt Test's output to a pipe gets lost: it goes to a file. The text
# is drawn in the Liberation 2 faces.
include(${CMAKE_CURRENT_LIST_DIR}/../../packaging/liberation.cmake)
set(ENV{WINEQT_QPA_PLATFORM} offscreen)
set(ENV{WINEQT_QPA_FONTDIR} ${BALLISTICS_LIBERATION_DIR})
foreach(test tst_crossqt tst_printing)
    execute_process(COMMAND wine ${DIR}/${test}.exe -o ${DIR}/${test}.txt,txt RESULT_VARIABLE status)
    file(READ ${DIR}/${test}.txt report)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${test}:\n${report}")
    endif()
    string(REGEX MATCH "Totals[^\n]*" totals "${report}")
    message("${test}: ${totals}")
endforeach()
execute_process(COMMAND wineserver -k)
