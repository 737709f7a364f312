# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The window's layout table as data, window.json in the build's folder:
# the window's title, its client size, each control's name, kind, caption,
# accessible name, help, tab index and place, and the Tab order. The test
# scripts and scripts/screenshot.sh read the window there, never in the
# C++. Its writer, windowdata.cpp with the table, is compiled and run on
# the build machine: with the build's compiler natively, with the
# machine's own in a cross build, whose programs cannot run here. Nothing
# of it is installed.
if(CMAKE_CROSSCOMPILING)
    find_program(BALLISTICS_HOST_CXX NAMES c++ g++ clang++ NO_CMAKE_FIND_ROOT_PATH REQUIRED)
else()
    set(BALLISTICS_HOST_CXX ${CMAKE_CXX_COMPILER})
endif()
set(BALLISTICS_WINDOW_DATA ${PROJECT_BINARY_DIR}/window.json)

set(host_dir ${PROJECT_BINARY_DIR}/windowdata)
file(MAKE_DIRECTORY ${host_dir})
set(host_flags -std=c++20 -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    -I${PROJECT_SOURCE_DIR})
if(BALLISTICS_WERROR)
    list(APPEND host_flags -Werror)
endif()
set(host_objects "")
foreach(source ${CMAKE_CURRENT_LIST_DIR}/windowdata.cpp ${BALLISTICS_LAYOUT_TABLE})
    get_filename_component(name ${source} NAME_WE)
    set(object ${host_dir}/${name}.o)
    # The compiler lists the headers each file includes, so that a change
    # to the table or to what it includes writes the data anew.
    add_custom_command(OUTPUT ${object}
        COMMAND ${BALLISTICS_HOST_CXX} ${host_flags} -MD -MF ${object}.d
            -c ${source} -o ${object}
        DEPENDS ${source}
        DEPFILE ${object}.d
        COMMENT "Compiling ${name}.cpp for the build machine"
        VERBATIM)
    list(APPEND host_objects ${object})
endforeach()
add_custom_command(OUTPUT ${host_dir}/windowdata
    COMMAND ${BALLISTICS_HOST_CXX} ${host_objects} -o ${host_dir}/windowdata
    DEPENDS ${host_objects}
    VERBATIM)
add_custom_command(OUTPUT ${BALLISTICS_WINDOW_DATA}
    COMMAND ${host_dir}/windowdata ${BALLISTICS_WINDOW_DATA} ${PROJECT_DESCRIPTION}
    DEPENDS ${host_dir}/windowdata
    COMMENT "Writing the window's layout table to window.json"
    VERBATIM)
add_custom_target(window_data ALL DEPENDS ${BALLISTICS_WINDOW_DATA})
