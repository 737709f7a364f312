# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The browser's page, in page/ of the build folder, the files a web server
# serves as they are: ballistics.html, the ballistics.js and ballistics.wasm
# it loads, and the licence of the fonts built into the program.
set(BALLISTICS_PAGE_DIR ${PROJECT_BINARY_DIR}/page CACHE INTERNAL "the browser's page")

# ballistics_web_program(TARGET): a program a page starts. The page gives
# it its environment (the toolkit the scale at which the window fits the
# screen), and finds emscripten's factory of its module by one name
# whatever the program, which Qt 6.4 gives them all and later Qt each its
# own unless told.
function(ballistics_web_program target)
    set_target_properties(${target} PROPERTIES QT_WASM_EXTRA_EXPORTED_METHODS ENV
        QT_WASM_EXPORT_NAME createQtAppInstance)
endfunction()

# The licence of the faces built into the program (faces.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/faces.cmake)
configure_file(/usr/share/doc/${BALLISTICS_LIBERATION_PACKAGE}/copyright
    ${BALLISTICS_PAGE_DIR}/LICENSE-fonts-liberation2.txt COPYONLY)

# How a page starts the program: Qt 6.4 through the module's factory
# alone, Qt 6.5 and later through qtLoad() of Qt's qtloader.js, served
# beside the page.
if(Qt6_VERSION VERSION_LESS 6.5)
    set(qt_start 6.4)
    set(qt_loader "")
else()
    set(qt_start 6.5)
    set(qt_loader ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms/qtloader.js)
endif()
set(BALLISTICS_QT_START ${CMAKE_CURRENT_LIST_DIR}/qtstart-${qt_start}.js
    CACHE INTERNAL "the script that starts the program in a page")
set(BALLISTICS_QT_LOADER "${qt_loader}" CACHE INTERNAL "the toolkit's loader a page needs")
# The pages hold the script: CMake makes them anew when it changes.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BALLISTICS_QT_START})

# ballistics_page(FOLDER PROGRAM): the page that loads PROGRAM.js, as
# FOLDER/ballistics.html, with the toolkit's loader beside it.
function(ballistics_page folder page_program)
    # Every file the first paint needs is asked for at once, as the page
    # starts: the program's code arrives, and is compiled as it arrives,
    # while its script and the toolkit's loader come beside it.
    set(page_preloads "<link rel=\"preload\" href=\"${page_program}.wasm\" as=\"fetch\" type=\"application/wasm\" crossorigin>")
    foreach(script ${page_program}.js ${BALLISTICS_QT_LOADER})
        get_filename_component(name ${script} NAME)
        string(APPEND page_preloads "\n<link rel=\"preload\" href=\"${name}\" as=\"script\">")
    endforeach()
    file(READ ${BALLISTICS_QT_START} page_start)
    string(REGEX REPLACE "^(// SPDX[^\n]*\n)+\n" "" page_start "${page_start}")
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ballistics.html.in
        ${folder}/ballistics.html @ONLY)
    foreach(file ${BALLISTICS_QT_LOADER})
        configure_file(${file} ${folder} COPYONLY)
    endforeach()
endfunction()
ballistics_page(${BALLISTICS_PAGE_DIR} ballistics)
ballistics_web_program(ballistics)
add_custom_command(TARGET ballistics POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:ballistics>
        $<TARGET_FILE_DIR:ballistics>/ballistics.wasm ${BALLISTICS_PAGE_DIR}
    COMMENT "The page's program in ${BALLISTICS_PAGE_DIR}")
