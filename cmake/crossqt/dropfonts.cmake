# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DFILE=QTBASE/src/plugins/platforms/wasm/CMakeLists.txt -P dropfonts.cmake
# The faces that Qt's browser platform builds in (DejaVu Sans and DejaVu
# Sans Mono: 1.1 MB) stay out of its
# resources: the lines from its qt_internal_add_resource(... "wasmfonts"
# to the ")" that closes it go. Qt then finds no face of its own and takes
# the program's.
file(READ ${FILE} text)
string(FIND "${text}" "\nqt_internal_add_resource(QWasmIntegrationPlugin \"wasmfonts\"\n" start)
if(start GREATER_EQUAL 0)
    string(SUBSTRING "${text}" ${start} -1 rest)
    string(FIND "${rest}" "\n)\n" end)
endif()
if(start LESS 0 OR end LESS 0)
    message(FATAL_ERROR "the fonts' resource of ${FILE} is not where it is in Qt 6.8")
endif()
math(EXPR keep "${start} + 1")
math(EXPR after "${start} + ${end} + 3")
string(SUBSTRING "${text}" 0 ${keep} before)
string(SUBSTRING "${text}" ${after} -1 rest)
string(FIND "${before}${rest}" "\"wasmfonts\"" left)
if(left GREATER_EQUAL 0)
    message(FATAL_ERROR "${FILE} names the fonts' resource once more")
endif()
file(WRITE ${FILE} "${before}${rest}")
