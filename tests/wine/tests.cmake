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

# The same started from a console, which a program of the window
# subsystem is not handed: it writes to that console all the same.
add_test(NAME console COMMAND ${CMAKE_CURRENT_LIST_DIR}/console.sh ${BALLISTICS_WINDOW_DATA}
    $<TARGET_FILE:ballistics> ${wine_run})
set_tests_properties(console PROPERTIES LABELS desktop)

# A platform plugin missing: one line and status 1, as on Linux.
add_test(NAME startup_failures
    COMMAND ${PROJECT_SOURCE_DIR}/tests/startup_failures.sh windows $<TARGET_FILE:ballistics>
        ${wine_run})
set_tests_properties(startup_failures PROPERTIES LABELS desktop SKIP_RETURN_CODE 77)

# The real window on a virtual X display, typed into through the Tab order
# and read back through the clipboard, run from the build's folder of the
# program, which holds what the zip holds.
add_test(NAME smoke_wine COMMAND ${CMAKE_CURRENT_LIST_DIR}/smoke.sh $<TARGET_FILE:ballistics>
    ${BALLISTICS_WINDOW_DATA})
set_tests_properties(smoke_wine PROPERTIES TIMEOUT 240 LABELS desktop)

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

# The results digest under Wine as one command, for tests/same_bits.sh to
# compare with the Linux build's.
list(JOIN wine_run "' '" quoted_run)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/results_digest.sh
    CONTENT "#!/bin/sh\nexec '${quoted_run}' '$<TARGET_FILE:results_digest>' \"$@\"\n"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
        WORLD_EXECUTE)
