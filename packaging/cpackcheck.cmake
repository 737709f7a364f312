# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by cpack before it packs: a package must name its maintainer.
if(NOT CPACK_DEBIAN_PACKAGE_MAINTAINER)
    message(FATAL_ERROR "No maintainer: configure with -DBALLISTICS_MAINTAINER=\"Name <address>\"")
endif()
