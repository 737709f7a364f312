# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's Liberation 2 faces, which stand in for the window's Windows
# faces where those are missing: in fonts-liberation2's folder on Debian
# 12, in fonts-liberation's on Debian 13, where fonts-liberation2 only
# brings in fonts-liberation.
#   BALLISTICS_LIBERATION_DIR      the folder of the .ttf files
#   BALLISTICS_LIBERATION_PACKAGE  the package whose copyright file covers them
foreach(package fonts-liberation2 fonts-liberation)
    string(REPLACE fonts- "" folder ${package})
    if(EXISTS /usr/share/fonts/truetype/${folder}/LiberationSans-Regular.ttf)
        set(BALLISTICS_LIBERATION_DIR /usr/share/fonts/truetype/${folder})
        set(BALLISTICS_LIBERATION_PACKAGE ${package})
        break()
    endif()
endforeach()
if(NOT BALLISTICS_LIBERATION_DIR)
    message(FATAL_ERROR "The Liberation 2 faces are missing: install fonts-liberation2")
endif()
