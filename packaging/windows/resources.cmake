# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program's resources, included where the program is made:
# its icon, made of the renditions drawn for each size (icotool, from
# Debian's icoutils), and its version.
find_program(ICOTOOL icotool REQUIRED)
set(icon_sizes 16 24 32 48 128)
set(icon_files "")
foreach(size ${icon_sizes})
    list(APPEND icon_files ${PROJECT_SOURCE_DIR}/packaging/icons/ballistics-${size}.png)
endforeach()
set(icon ${CMAKE_CURRENT_BINARY_DIR}/ballistics.ico)
add_custom_command(OUTPUT ${icon}
    COMMAND ${ICOTOOL} --create --output=${icon} ${icon_files}
    DEPENDS ${icon_files}
    COMMENT "Making the program's icon")
set(resources ${CMAKE_CURRENT_BINARY_DIR}/ballistics.rc)
configure_file(${CMAKE_CURRENT_LIST_DIR}/ballistics.rc.in ${resources} @ONLY)
set_source_files_properties(${resources} PROPERTIES OBJECT_DEPENDS ${icon})
target_sources(ballistics PRIVATE ${resources})
