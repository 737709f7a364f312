# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DFILE=QTBASE/src/.../CMakeLists.txt -DNAMES=name,... [-DINIT=SOURCE.cpp]
#       -P dropresources.cmake
# Resources of Qt's that the browser's program does not use stay out of it:
# for each name, the lines from qt_internal_add_resource(TARGET "name" to
# the ")" that closes it go, and so does its Q_INIT_RESOURCE(name) in INIT. The faces of Qt's browser platform (DejaVu
# Sans and Sans Mono, "wasmfonts": the program brings its own) and the
# images of the common and Mac styles ("qstyle", "qstyle1": the standard
# icons of dialogs, file views and dock widgets, which the window has none
# of) are 0.7 MB of a page downloaded each time it opens.
file(READ ${FILE} text)
string(REPLACE "," ";" NAMES "${NAMES}")
foreach(name ${NAMES})
    string(REGEX MATCH "\nqt_internal_add_resource\\([A-Za-z]+ \"${name}\"\n" head "${text}")
    set(start -1)
    set(end -1)
    if(head)
        string(FIND "${text}" "${head}" start)
        string(SUBSTRING "${text}" ${start} -1 rest)
        string(FIND "${rest}" "\n)\n" end)
    endif()
    if(start LESS 0 OR end LESS 0)
        message(FATAL_ERROR "the resource \"${name}\" of ${FILE} is not where it is in Qt 6.8")
    endif()
    math(EXPR keep "${start} + 1")
    math(EXPR after "${start} + ${end} + 3")
    string(SUBSTRING "${text}" 0 ${keep} before)
    string(SUBSTRING "${text}" ${after} -1 rest)
    set(text "${before}${rest}")
    string(FIND "${text}" "\"${name}\"" left)
    if(left GREATER_EQUAL 0)
        message(FATAL_ERROR "${FILE} names the resource \"${name}\" once more")
    endif()
endforeach()
file(WRITE ${FILE} "${text}")
if(INIT)
    file(READ ${INIT} code)
    foreach(name ${NAMES})
        string(REGEX REPLACE "\n[ ]*Q_INIT_RESOURCE\\(${name}\\);\n" "\n" code "${code}")
    endforeach()
    file(WRITE ${INIT} "${code}")
endif()
