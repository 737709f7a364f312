# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The window's faces inside the browser's program, whose toolkit knows
# only the faces built into it: Debian's Liberation Sans and Serif, with
# their licence beside the page. The page is downloaded each time it opens,
# so each face keeps only the characters that the window shows and that a
# pupil types on a Russian or a Latin keyboard, on a phone's too: Latin
# with its accented letters, Greek, Cyrillic, punctuation, currency,
# letter-like signs, number forms, arrows and mathematical signs (fonttools'
# subsetter, with the hinting of the glyphs kept, so that they are drawn
# as before). Any other character is drawn as the faces' own box, never
# left out.
include(${PROJECT_SOURCE_DIR}/packaging/liberation.cmake)
find_program(BALLISTICS_PYTHON python3 REQUIRED)
execute_process(COMMAND ${BALLISTICS_PYTHON} -c "import fontTools.subset"
    RESULT_VARIABLE no_fonttools OUTPUT_QUIET ERROR_QUIET)
if(no_fonttools)
    message(FATAL_ERROR "fonttools is missing: install python3-fonttools (scripts/deps.sh web)")
endif()
set(BALLISTICS_FACE_CHARACTERS
    "U+0020-007E,U+00A0-024F,U+0370-03FF,U+0400-052F,U+2000-206F,U+20A0-20CF,U+2100-218F,U+2190-21FF,U+2200-22FF,U+25A0-25FF,U+FB00-FB06"
    CACHE INTERNAL "the characters of the faces built into the browser's program")

# ballistics_add_faces(TARGET): the faces in TARGET's resources, under
# :/fonts.
function(ballistics_add_faces target)
    set(dir ${BALLISTICS_LIBERATION_DIR})
    set(out ${CMAKE_CURRENT_BINARY_DIR}/faces)
    set(files "")
    foreach(face LiberationSans-Regular LiberationSerif-Regular)
        if(NOT EXISTS ${dir}/${face}.ttf)
            message(FATAL_ERROR "${dir}/${face}.ttf is missing: install fonts-liberation2")
        endif()
        add_custom_command(OUTPUT ${out}/${face}.ttf
            COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
            COMMAND ${BALLISTICS_PYTHON} -m fontTools.subset ${dir}/${face}.ttf
                --unicodes=${BALLISTICS_FACE_CHARACTERS} --notdef-outline --drop-tables+=FFTM
                --output-file=${out}/${face}.ttf
            DEPENDS ${dir}/${face}.ttf ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
            COMMENT "The characters of ${face} that the page's window shows"
            VERBATIM)
        list(APPEND files ${out}/${face}.ttf)
    endforeach()
    qt_add_resources(${target} fonts
        PREFIX /fonts
        BASE ${out}
        FILES ${files})
endfunction()
