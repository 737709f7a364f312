# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The browser's page, in page/ of the build folder, the files a web server
# serves as they are: ballistics.html, its scripts ballistics-page.js and
# qtstart.js, the ballistics.js and ballistics.wasm it loads, the licence of
# the fonts built into the program, its manifest and icons as an app, and
# the service worker that keeps it offline.
set(BALLISTICS_PAGE_DIR ${PROJECT_BINARY_DIR}/page CACHE INTERNAL "the browser's page")

# ballistics_web_program(TARGET): a program a page starts. The page gives
# it its environment (the toolkit the scale at which the window fits the
# screen), and finds emscripten's factory of its module by one name
# whatever the program, which Qt names after each program unless told.
function(ballistics_web_program target)
    set_target_properties(${target} PROPERTIES QT_WASM_EXTRA_EXPORTED_METHODS ENV
        QT_WASM_EXPORT_NAME createQtAppInstance)
endfunction()

# What the page says, from the program's texts.
include(${PROJECT_SOURCE_DIR}/texts/page.cmake)

# The licence of the faces built into the program (faces.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/faces.cmake)
configure_file(/usr/share/doc/${BALLISTICS_LIBERATION_PACKAGE}/copyright
    ${BALLISTICS_PAGE_DIR}/LICENSE-fonts-liberation2.txt COPYONLY)

# How a page starts the program: through qtLoad() of Qt's qtloader.js,
# served beside the page.
set(BALLISTICS_QT_START ${CMAKE_CURRENT_LIST_DIR}/qtstart.js
    CACHE INTERNAL "the script that starts the program in a page")
set(BALLISTICS_QT_LOADER ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms/qtloader.js
    CACHE INTERNAL "the toolkit's loader a page needs")

# The page's own scripts, beside it as qtstart.js (the toolkit's start)
# and ballistics-page.js (what the page does), in that order; the page names
# them in its body, and the page kept as one file holds them instead. The
# page's script holds what the page says (ballistics_page_texts() first).
set(BALLISTICS_PAGE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/ballistics-page.js.in
    CACHE INTERNAL "the script of the page")
set(BALLISTICS_PAGE_SCRIPTS "<script src=\"qtstart.js\"></script> <script src=\"ballistics-page.js\"></script>"
    CACHE INTERNAL "the page's script elements")
macro(ballistics_page_scripts folder)
    configure_file(${BALLISTICS_QT_START} ${folder}/qtstart.js COPYONLY)
    configure_file(${BALLISTICS_PAGE_SCRIPT} ${folder}/ballistics-page.js @ONLY)
    set(page_scripts "${BALLISTICS_PAGE_SCRIPTS}")
endmacro()

# The download of the page that runs from a file, which the served page
# names where it is opened from a file.
set(BALLISTICS_WEB_DOWNLOAD ballistics-${PROJECT_VERSION}-web
    CACHE INTERNAL "the name of the page's download, without .zip")

# ballistics_page(FOLDER PROGRAM): the page that loads PROGRAM.js, as
# FOLDER/ballistics.html, with the toolkit's loader beside it, the
# manifest and icon by which a browser offers it as an app, and, once
# PROGRAM is built (target PROGRAM_page), the service worker that keeps
# all of them in the browser for the page to open offline.
function(ballistics_page folder page_program)
    set(web ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    # Every file the first paint needs is asked for at once, as the page
    # starts: the program's code arrives, and is compiled as it arrives,
    # while its script and the toolkit's loader come beside it.
    set(page_preloads "<link rel=\"preload\" href=\"${page_program}.wasm\" as=\"fetch\" type=\"application/wasm\" crossorigin>")
    foreach(script ${page_program}.js ${BALLISTICS_QT_LOADER})
        get_filename_component(name ${script} NAME)
        string(APPEND page_preloads "\n<link rel=\"preload\" href=\"${name}\" as=\"script\">")
    endforeach()
    set(page_head "<link rel=\"manifest\" href=\"ballistics.webmanifest\">
<link rel=\"icon\" href=\"ballistics.svg\" type=\"image/svg+xml\">")
    set(page_worker ballistics-sw.js)
    set(page_inside false)
    set(page_program_inside "")
    set(page_download ${BALLISTICS_WEB_DOWNLOAD}.zip)
    ballistics_page_texts()
    ballistics_page_scripts(${folder})
    configure_file(${web}/ballistics.html.in ${folder}/ballistics.html @ONLY)
    configure_file(${web}/ballistics.webmanifest.in ${folder}/ballistics.webmanifest @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/icons/io.github.ballistics.Ballistics.svg
        ${folder}/ballistics.svg COPYONLY)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/icons/ballistics-128.png ${folder} COPYONLY)
    set(files ballistics.html qtstart.js ballistics-page.js ${page_program}.js ${page_program}.wasm
        ballistics.webmanifest ballistics.svg ballistics-128.png)
    foreach(file ${BALLISTICS_QT_LOADER})
        configure_file(${file} ${folder} COPYONLY)
        get_filename_component(name ${file} NAME)
        list(APPEND files ${name})
    endforeach()
    set(paths ${files})
    list(TRANSFORM paths PREPEND ${folder}/)
    # The program's own, which its target makes, are the target's.
    list(REMOVE_ITEM paths ${folder}/${page_program}.js ${folder}/${page_program}.wasm)
    string(REPLACE ";" "|" file_list "${files}")
    add_custom_command(OUTPUT ${folder}/ballistics-sw.js
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DFILES=${file_list}
            -DTEMPLATE=${web}/ballistics-sw.js.in -DPROJECT_VERSION=${PROJECT_VERSION}
            -P ${web}/offline.cmake
        DEPENDS ${page_program} $<TARGET_FILE:${page_program}> ${paths}
            ${web}/offline.cmake ${web}/ballistics-sw.js.in
        COMMENT "The service worker of ${folder}/ballistics.html"
        VERBATIM)
    add_custom_target(${page_program}_page ALL DEPENDS ${folder}/ballistics-sw.js)
endfunction()
ballistics_page(${BALLISTICS_PAGE_DIR} ballistics)
ballistics_web_program(ballistics)
add_custom_command(TARGET ballistics POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:ballistics>
        $<TARGET_FILE_DIR:ballistics>/ballistics.wasm ${BALLISTICS_PAGE_DIR}
    COMMENT "The page's program in ${BALLISTICS_PAGE_DIR}")

# The page kept as one file, which runs from a disk or a USB stick with no
# web server, in a zip with the licences and notices: the same page with the
# program's scripts and code written into it.
# Its files in order and dated by the last commit (packaging/stablezip.py),
# so that two builds of one commit give the same bytes.
find_program(BALLISTICS_PYTHON python3 REQUIRED)
set(page_scripts "${BALLISTICS_PAGE_SCRIPTS}")
set(page_head "")
set(page_preloads "")
set(page_worker "")
set(page_inside true)
set(page_program ballistics)
set(page_program_inside "<!-- the program -->\n")
set(page_download ${BALLISTICS_WEB_DOWNLOAD}.zip)
ballistics_page_texts()
configure_file(${CMAKE_CURRENT_LIST_DIR}/ballistics.html.in ballistics-onefile.html @ONLY)
set(download ${PROJECT_BINARY_DIR}/${BALLISTICS_WEB_DOWNLOAD})

# Beside the page in the download, the notices of what is built into it.
include(${PROJECT_SOURCE_DIR}/packaging/notices.cmake)
set(notice_dir ${CMAKE_CURRENT_BINARY_DIR}/licenses)
ballistics_debian_notices(${notice_dir} notices)
ballistics_copy_notices(${notice_dir} notices
    "/usr/share/doc/emscripten/copyright|emscripten.txt"
    "/usr/share/common-licenses/GPL-2|GPL-2.txt"
    "/usr/share/common-licenses/LGPL-3|LGPL-3.txt")
ballistics_third_party(${CMAKE_CURRENT_LIST_DIR}/third-party.txt.in THIRD-PARTY.txt
    "liberation|${BALLISTICS_LIBERATION_PACKAGE}" "emscripten|emscripten")
add_custom_command(OUTPUT ${download}.zip
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${download}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${download}
    COMMAND ${BALLISTICS_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/onefile.py
        ${CMAKE_CURRENT_BINARY_DIR}/ballistics-onefile.html ${download}/ballistics.html
        $<TARGET_FILE_DIR:ballistics>/ballistics.wasm ${BALLISTICS_PAGE_DIR}/qtstart.js
        ${BALLISTICS_PAGE_DIR}/ballistics-page.js $<TARGET_FILE:ballistics> ${BALLISTICS_QT_LOADER}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${download}/LICENSE.txt
    COMMAND ${CMAKE_COMMAND} -E copy ${BALLISTICS_PAGE_DIR}/LICENSE-fonts-liberation2.txt
        ${download}/LICENSE-fonts-liberation2.txt
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY.txt ${download}/THIRD-PARTY.txt
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${notice_dir} ${download}/licenses
    COMMAND ${CMAKE_COMMAND} -E tar cf ${download}.zip --format=zip ${BALLISTICS_WEB_DOWNLOAD}
    COMMAND ${BALLISTICS_PYTHON} ${PROJECT_SOURCE_DIR}/packaging/stablezip.py ${download}.zip
        ${BALLISTICS_SOURCE_DATE}
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    DEPENDS ballistics $<TARGET_FILE:ballistics> ${CMAKE_CURRENT_BINARY_DIR}/ballistics-onefile.html
        ${CMAKE_CURRENT_LIST_DIR}/onefile.py ${PROJECT_SOURCE_DIR}/packaging/stablezip.py
        ${BALLISTICS_PAGE_DIR}/qtstart.js ${BALLISTICS_PAGE_DIR}/ballistics-page.js
        ${PROJECT_SOURCE_DIR}/LICENSE
        ${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY.txt ${notices}
    COMMENT "The page as one file, in ${BALLISTICS_WEB_DOWNLOAD}.zip"
    VERBATIM)
add_custom_target(ballistics_download ALL DEPENDS ${download}.zip)
set(BALLISTICS_PAGE_FILE ${download}/ballistics.html CACHE INTERNAL "the page kept as one file")
