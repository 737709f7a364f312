# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The browser's tests beyond the Qt Test programs; the scripts are in web/.
set(web ${CMAKE_CURRENT_SOURCE_DIR}/web)

# The page that is served, on a desktop's screen and on a phone's held
# sideways: its window's size and place, typed into by real key events in
# the Tab order, results copied to the clipboard.
foreach(screen desktop phone)
    add_test(NAME page_${screen}
        COMMAND ${web}/page_smoke.py ${BALLISTICS_PAGE_DIR} ${BALLISTICS_WINDOW_DATA} ${screen})
    set_tests_properties(page_${screen} PROPERTIES TIMEOUT 180 LABELS desktop)
endforeach()

# What a screen reader finds in the page: its name and what it is, and
# after each command pressed by the keyboard its sentence in the page's
# live region, once a press.
add_test(NAME page_spoken
    COMMAND ${web}/page_spoken.py ${BALLISTICS_PAGE_DIR} ${BALLISTICS_WINDOW_DATA})
# The page installable, and opened again with the network gone; published
# anew, it takes the new version once no tab of the old is open.
add_test(NAME page_offline
    COMMAND ${web}/page_offline.py ${BALLISTICS_PAGE_DIR} ${BALLISTICS_WINDOW_DATA}
        ${PROJECT_SOURCE_DIR}/packaging/web/offline.cmake
        ${PROJECT_SOURCE_DIR}/packaging/web/ballistics-sw.js.in)
set_tests_properties(page_spoken page_offline PROPERTIES TIMEOUT 180 LABELS desktop)

# The window's controls in the page's accessibility tree with nothing
# pressed, named and described as on the desktop, and the focus followed:
# in Chromium's tree, and as Firefox's accessibility engine names them, on
# a virtual display of its own.
add_test(NAME page_accessible_chromium
    COMMAND ${web}/page_accessible.py ${BALLISTICS_PAGE_DIR} ${BALLISTICS_WINDOW_DATA} chromium)
add_test(NAME page_accessible_firefox
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/on_xvfb.sh ${web}/page_accessible.py ${BALLISTICS_PAGE_DIR}
        ${BALLISTICS_WINDOW_DATA} firefox)
# What the Orca screen reader says of the page in each browser, used from
# the keyboard alone on a virtual display of its own, Orca in a PID
# namespace of its own: every control's name and a field's explanation as
# Tab reaches it, the throw's sentence once, the canvas's new picture.
foreach(browser IN ITEMS firefox chromium)
    set(program ${browser})
    if(browser STREQUAL "firefox")
        set(program firefox-esr)
    endif()
    ballistics_add_tool_test(page_orca_${browser} screenreader
        NEEDS unshare pgrep Xvfb xauth xprop xdpyinfo openbox dbus-daemon dbus-send orca ${program}
            xdotool /usr/bin/python3
            py:gi.repository.Atspi py:pyatspi
        COMMAND ${web}/page_orca.sh ${BALLISTICS_PAGE_DIR} ${BALLISTICS_WINDOW_DATA} ${browser})
    set_tests_properties(page_orca_${browser} PROPERTIES TIMEOUT 300)
endforeach()
# Ctrl+C with nothing to copy leaves the clipboard alone; every character a
# pupil types is painted in the page's cut faces; the program is compiled
# while it arrives.
add_test(NAME page_clipboard
    COMMAND ${web}/page_clipboard.py ${BALLISTICS_PAGE_DIR} ${BALLISTICS_WINDOW_DATA})
add_test(NAME page_characters
    COMMAND ${web}/page_characters.py ${BALLISTICS_PAGE_DIR} ${BALLISTICS_WINDOW_DATA})
add_test(NAME page_streaming COMMAND ${web}/page_streaming.py ${BALLISTICS_PAGE_DIR})
set_tests_properties(page_accessible_chromium page_accessible_firefox page_clipboard
    page_characters page_streaming PROPERTIES TIMEOUT 180 LABELS desktop)

# The picture copied, saved and printed through the browser, by the
# canvas's keys; the printed page is read back with poppler-utils.
ballistics_add_tool_test(page_picture desktop NEEDS pdfinfo pdftoppm
    COMMAND ${web}/page_picture.py ${BALLISTICS_PAGE_DIR} ${BALLISTICS_WINDOW_DATA})
set_tests_properties(page_picture PROPERTIES TIMEOUT 180)

# The tests' copy of the program, with a probe that says where the
# controls are, beside the same page; the page that is served has none.
set(probe_dir ${CMAKE_CURRENT_BINARY_DIR}/probe)
qt_add_executable(ballistics_probe ${PROJECT_SOURCE_DIR}/app/main.cpp web/pageprobe.cpp)
target_link_libraries(ballistics_probe PRIVATE ballistics_app ballistics_ui ballistics_platform)
set_target_properties(ballistics_probe PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${probe_dir})
ballistics_web_program(ballistics_probe)
ballistics_page(${probe_dir} ballistics_probe)

# Touch alone, on the two kinds of phone whose keyboards the toolkit serves
# each its own way.
foreach(phone android iphone)
    add_test(NAME page_touch_${phone} COMMAND ${web}/page_touch.py ${probe_dir} ${BALLISTICS_WINDOW_DATA}
        ${phone})
    set_tests_properties(page_touch_${phone} PROPERTIES TIMEOUT 180 LABELS desktop)
endforeach()

# The window fitted and painted whole on screens of every size and pixel
# ratio, on phones both ways, and again once resized or turned, compared
# with the full-size window; a phone keyboard's text handed over in one
# piece, inserted at once or composed.
add_test(NAME page_fit COMMAND ${web}/page_fit.py ${probe_dir} ${BALLISTICS_WINDOW_DATA})
set_tests_properties(page_fit PROPERTIES TIMEOUT 300 LABELS desktop)
add_test(NAME page_compose COMMAND ${web}/page_compose.py ${probe_dir} ${BALLISTICS_WINDOW_DATA})
set_tests_properties(page_compose PROPERTIES TIMEOUT 180 LABELS desktop)

# The results digest in the browser, to be compared with a desktop build's
# by tests/same_bits.sh: a program of its own name that runs it there.
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/results_digest_in_chromium
    CONTENT "#!/bin/sh\nexec '${web}/run_page.py' '${BALLISTICS_QT_START}' '$<TARGET_FILE:results_digest>' \"$@\"\n"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# What the page says while the program loads and where it cannot run: no
# WebAssembly, no WebGL, the program's files missing or corrupt, the
# served page opened from a file; where the browser keeps nothing for it
# (the program runs); and the page kept as one file cut short.
foreach(case loading no-wasm no-webgl missing missing-code corrupt corrupt-script from-file
        no-storage)
    add_test(NAME page_message_${case}
        COMMAND ${web}/page_messages.py ${BALLISTICS_PAGE_DIR} ${case})
    set_tests_properties(page_message_${case} PROPERTIES TIMEOUT 120 LABELS desktop)
endforeach()
get_filename_component(one_file_dir ${BALLISTICS_PAGE_FILE} DIRECTORY)
add_test(NAME page_message_one-file-cut
    COMMAND ${web}/page_messages.py ${one_file_dir} one-file-cut)
set_tests_properties(page_message_one-file-cut PROPERTIES TIMEOUT 120 LABELS desktop)

# The page kept as one file, opened from its file:// address: in headless
# Chromium, and in Firefox ESR, whose WebGL needs an X display (a virtual
# one of its own).
add_test(NAME page_file_chromium
    COMMAND ${web}/page_file.py ${BALLISTICS_PAGE_FILE} ${BALLISTICS_WINDOW_DATA} chromium)
add_test(NAME page_file_firefox
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/on_xvfb.sh ${web}/page_file.py ${BALLISTICS_PAGE_FILE}
        ${BALLISTICS_WINDOW_DATA} firefox)
set_tests_properties(page_file_chromium page_file_firefox PROPERTIES TIMEOUT 180 LABELS desktop)

# The download holds the page with its licences and the notice of what is
# built into it.
add_test(NAME page_download
    COMMAND ${web}/page_download.py ${PROJECT_BINARY_DIR}/${BALLISTICS_WEB_DOWNLOAD}.zip)
set_tests_properties(page_download PROPERTIES LABELS package)
# The same bytes from a build in another folder, on this build's date.
ballistics_add_tool_test(same_downloads package NEEDS unzip git
    COMMAND ${PROJECT_SOURCE_DIR}/tests/same_downloads.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR} web)
set_tests_properties(same_downloads PROPERTIES TIMEOUT 900
    ENVIRONMENT SOURCE_DATE_EPOCH=${BALLISTICS_SOURCE_DATE})

# And where the program stops once its window shows: the tests' copy,
# aborted on purpose.
add_test(NAME page_message_stopped COMMAND ${web}/page_messages.py ${probe_dir} stopped)
set_tests_properties(page_message_stopped PROPERTIES TIMEOUT 120 LABELS desktop)

# The page's download and first paint (bench/web_startup.py), one run:
# the measurement still works.
add_test(NAME bench_web_startup COMMAND ${PROJECT_SOURCE_DIR}/bench/web_startup.py ${BALLISTICS_PAGE_DIR} 1)
set_tests_properties(bench_web_startup PROPERTIES LABELS bench TIMEOUT 180)
