# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program's own tests under Wine. Of the Linux ones, the
# command line and the start-up failures that Windows can meet run here
# too; the real window on X11 and Wayland, AT-SPI, the desktop files and
# the Debian package are Linux's alone.

# Wine keeps the user's locale in the prefix's registry, which a program
# started meanwhile in another locale would rewrite.
set_tests_properties(test_translations_in_ru_RU PROPERTIES RUN_SERIAL TRUE)

# --help, --version, unknown arguments and the toolkit's own options, as
# on Linux.
add_test(NAME command_line
    COMMAND ${PROJECT_SOURCE_DIR}/tests/command_line.sh $<TARGET_FILE:ballistics> ${PROJECT_VERSION}
        ${wine_run})
set_tests_properties(command_line PROPERTIES LABELS desktop RUN_SERIAL TRUE
    FIXTURES_REQUIRED comma_locales ENVIRONMENT "LOCPATH=${test_locales}")

# The language of the user's Windows, not the environment's, for the
# program's lines.
add_test(NAME windows_language
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/language.sh $<TARGET_FILE:ballistics> ${wine_run})
set_tests_properties(windows_language PROPERTIES LABELS desktop RUN_SERIAL TRUE
    FIXTURES_REQUIRED comma_locales ENVIRONMENT "LOCPATH=${test_locales}")

# The same started from a console, which a program of the window
# subsystem is not handed: it writes to that console all the same.
add_test(NAME console COMMAND ${CMAKE_CURRENT_LIST_DIR}/console.sh ${BALLISTICS_WINDOW_DATA}
    $<TARGET_FILE:ballistics> ${wine_run})
set_tests_properties(console PROPERTIES LABELS desktop)

# A platform plugin missing: one line and status 1, as on Linux, in
# Russian under a Russian locale.
add_test(NAME startup_failures
    COMMAND ${PROJECT_SOURCE_DIR}/tests/startup_failures.sh windows $<TARGET_FILE:ballistics>
        ${wine_run})
set_tests_properties(startup_failures PROPERTIES LABELS desktop SKIP_RETURN_CODE 77 RUN_SERIAL TRUE
    FIXTURES_REQUIRED comma_locales ENVIRONMENT "LOCPATH=${test_locales}")

# The real window on a virtual X display, typed into through the Tab order
# and read back through the clipboard, run from the build's folder of the
# program, which holds what the zip holds.
ballistics_add_tool_test(smoke_wine desktop NEEDS Xvfb xauth xdotool xclip xwininfo wine python3
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/smoke.sh $<TARGET_FILE:ballistics> ${BALLISTICS_WINDOW_DATA})
set_tests_properties(smoke_wine PROPERTIES TIMEOUT 240)

# The window's fit and zoom on Windows desktops with their taskbar, in
# Windows' own frames as Wine draws them: a netbook's, a projector's and a
# large monitor's, and whether the window has the room there to grow; and
# in Wine's own virtual desktop, with no taskbar (fit.sh says why).
foreach(entry "1024x600|no|screen" "1024x768|yes|screen" "1920x1080|yes|screen"
        "1024x768|yes|desktop" "1920x1080|yes|desktop")
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 size)
    list(GET entry 1 grows)
    list(GET entry 2 where)
    set(name fit_wine_${size})
    if(where STREQUAL desktop)
        set(name fit_wine_desktop_${size})
    endif()
    ballistics_add_tool_test(${name} desktop NEEDS Xvfb xauth xdotool xwininfo xprop wine wineserver
        COMMAND ${CMAKE_CURRENT_LIST_DIR}/fit.sh $<TARGET_FILE:ballistics> ${BALLISTICS_WINDOW_DATA}
            ${size} ${grows} ${where})
    set_tests_properties(${name} PROPERTIES TIMEOUT 240)
endforeach()

# The installer and the zip, made, installed, started and uninstalled.
add_test(NAME windows_packages
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/packages.sh ${PROJECT_BINARY_DIR} ${PROJECT_BINARY_DIR}/packages)
set_tests_properties(windows_packages PROPERTIES TIMEOUT 900 LABELS package)

# The installer and the zip the same bytes from a build in another
# folder, on the date this build took (a commit meanwhile would date the
# other build otherwise).
ballistics_add_tool_test(same_downloads package NEEDS unzip git cpack
    COMMAND ${PROJECT_SOURCE_DIR}/tests/same_downloads.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR} windows)
set_tests_properties(same_downloads PROPERTIES TIMEOUT 900
    ENVIRONMENT SOURCE_DATE_EPOCH=${BALLISTICS_SOURCE_DATE})

# `cmake --install` after a build of the windows-program preset, the
# program and what it runs with alone.
add_test(NAME install_windows_program
    COMMAND ${PROJECT_SOURCE_DIR}/tests/install_preset.sh ${PROJECT_SOURCE_DIR} windows-program)
set_tests_properties(install_windows_program PROPERTIES TIMEOUT 900 LABELS package)

# How often Windows' and Linux's own maths round the other way
# (bench/platform_maths.sh), on a few arguments: the measurement still
# builds and runs.
add_test(NAME bench_platform_maths
    COMMAND ${PROJECT_SOURCE_DIR}/bench/platform_maths.sh ${QT6_INSTALL_PREFIX} 1000)
set_tests_properties(bench_platform_maths PROPERTIES LABELS bench TIMEOUT 300)

# The results digest under Wine as one command, for tests/same_bits.sh to
# compare with the Linux build's.
list(JOIN wine_run "' '" quoted_run)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/results_digest.sh
    CONTENT "#!/bin/sh\nexec '${quoted_run}' '$<TARGET_FILE:results_digest>' \"$@\"\n"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
        WORLD_EXECUTE)
