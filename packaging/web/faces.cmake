# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The window's faces inside the browser's program, whose toolkit knows
# only the faces built into it: Debian's Liberation Sans and Serif, with
# their licence beside the page.
include(${PROJECT_SOURCE_DIR}/packaging/liberation.cmake)

# ballistics_add_faces(TARGET): the faces in TARGET's resources, under
# :/fonts.
function(ballistics_add_faces target)
    set(dir ${BALLISTICS_LIBERATION_DIR})
    foreach(face LiberationSans-Regular LiberationSerif-Regular)
        if(NOT EXISTS ${dir}/${face}.ttf)
            message(FATAL_ERROR "${dir}/${face}.ttf is missing: install fonts-liberation2")
        endif()
    endforeach()
    qt_add_resources(${target} fonts
        PREFIX /fonts
        BASE ${dir}
        FILES ${dir}/LiberationSans-Regular.ttf ${dir}/LiberationSerif-Regular.ttf)
endfunction()
