# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# BALLISTICS_SOURCE_DATE: the date of what ships, in seconds since 1970
# (UTC), so that two builds of one commit give the same bytes wherever and
# whenever they run: SOURCE_DATE_EPOCH where the caller set it, else the
# time of the last commit, else, outside a git checkout, the date of the
# changelog's latest entry (as packaging/build-deb.sh takes it). Taken at
# each configure, as every preset's workflow runs one.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(BALLISTICS_SOURCE_DATE $ENV{SOURCE_DATE_EPOCH})
else()
    execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
        OUTPUT_VARIABLE BALLISTICS_SOURCE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE status ERROR_QUIET)
    if(NOT status EQUAL 0)
        file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog.in released REGEX "^ -- .*  ")
        list(GET released 0 released)
        string(REGEX REPLACE "^ -- .*  " "" released "${released}")
        execute_process(COMMAND date -d "${released}" +%s OUTPUT_VARIABLE BALLISTICS_SOURCE_DATE
            OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    endif()
endif()
if(NOT BALLISTICS_SOURCE_DATE MATCHES "^[0-9]+$")
    message(FATAL_ERROR "No date for what ships: SOURCE_DATE_EPOCH is \"${BALLISTICS_SOURCE_DATE}\"")
endif()
