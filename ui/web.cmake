# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The browser's page, in page/ of the build folder, the files a web server
# serves as they are: ballistics.html, the ballistics.js and ballistics.wasm
# it loads, and the licence of the fonts built into the program.
set(BALLISTICS_PAGE_DIR ${PROJECT_BINARY_DIR}/page CACHE INTERNAL "the browser's page")

# The window's faces, Debian's fonts-liberation2, inside the program.
set(font_dir /usr/share/fonts/truetype/liberation2)
foreach(face LiberationSans-Regular LiberationSerif-Regular)
    if(NOT EXISTS ${font_dir}/${face}.ttf)
        message(FATAL_ERROR "${font_dir}/${face}.ttf is missing: install fonts-liberation2")
    endif()
endforeach()
qt_add_resources(ballistics_ui fonts
    PREFIX /fonts
    BASE ${font_dir}
    FILES ${font_dir}/LiberationSans-Regular.ttf ${font_dir}/LiberationSerif-Regular.ttf)
configure_file(/usr/share/doc/fonts-liberation2/copyright
    ${BALLISTICS_PAGE_DIR}/LICENSE-fonts-liberation2.txt COPYONLY)

# ballistics_page(FOLDER PROGRAM): the page that loads PROGRAM.js, as
# FOLDER/ballistics.html.
function(ballistics_page folder page_program)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/web/ballistics.html.in
        ${folder}/ballistics.html @ONLY)
endfunction()
ballistics_page(${BALLISTICS_PAGE_DIR} ballistics)
# The page gives the toolkit the scale at which the window fits the screen
# through the program's environment.
set_target_properties(ballistics PROPERTIES QT_WASM_EXTRA_EXPORTED_METHODS ENV)
add_custom_command(TARGET ballistics POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:ballistics>
        $<TARGET_FILE_DIR:ballistics>/ballistics.wasm ${BALLISTICS_PAGE_DIR}
    COMMENT "The page's program in ${BALLISTICS_PAGE_DIR}")
