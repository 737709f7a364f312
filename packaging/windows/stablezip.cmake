# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# CPack's script after each package it made: the zip written anew, its
# entries in order and dated by the last commit (packaging/stablezip.py).
foreach(package ${CPACK_PACKAGE_FILES})
    if(package MATCHES "\\.zip$")
        execute_process(COMMAND ${CPACK_BALLISTICS_STABLEZIP} ${package} ${CPACK_BALLISTICS_SOURCE_DATE}
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
