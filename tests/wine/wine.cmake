# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows build's tests run under Wine (run.sh, CTest's emulator for
# every test program), all in one prefix that the first test makes afresh
# and the last one stops. Qt's own DLLs and plugins, the offscreen
# platform among them, come from the cross-built Qt.
find_program(WINE wine REQUIRED)
set(wine_prefix ${CMAKE_BINARY_DIR}/wine)

# The offscreen platform's fonts: the window's "MS Sans Serif", as Wine
# has it (Debian's fonts-wine, from which Wine's windows take it too), and
# Liberation for the rest, in the one folder that platform reads.
include(${PROJECT_SOURCE_DIR}/packaging/liberation.cmake)
set(wine_fonts ${CMAKE_BINARY_DIR}/fonts)
file(GLOB font_files /usr/share/wine/fonts/ms_sans_serif.ttf ${BALLISTICS_LIBERATION_DIR}/*.ttf)
if(NOT font_files MATCHES "ms_sans_serif")
    message(FATAL_ERROR "The Windows tests need fonts-wine")
endif()
file(REMOVE_RECURSE ${wine_fonts})
file(MAKE_DIRECTORY ${wine_fonts})
foreach(font ${font_files})
    get_filename_component(name ${font} NAME)
    file(CREATE_LINK ${font} ${wine_fonts}/${name} SYMBOLIC)
endforeach()

set(wine_run ${CMAKE_CURRENT_LIST_DIR}/run.sh ${wine_prefix}
    ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}
    ${wine_fonts})
set(CMAKE_CROSSCOMPILING_EMULATOR ${wine_run})

add_test(NAME wine_prefix COMMAND ${CMAKE_CURRENT_LIST_DIR}/prefix.sh ${wine_prefix})
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine TIMEOUT 300 LABELS fixture)
add_test(NAME wine_stop COMMAND ${CMAKE_CURRENT_LIST_DIR}/prefix.sh --stop ${wine_prefix})
set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine LABELS fixture)

# Every test of the folder so far, but the two above, runs in that prefix.
function(ballistics_tests_need_wine)
    get_property(tests DIRECTORY PROPERTY TESTS)
    list(REMOVE_ITEM tests wine_prefix wine_stop)
    set_property(TEST ${tests} APPEND PROPERTY FIXTURES_REQUIRED wine)
endfunction()
