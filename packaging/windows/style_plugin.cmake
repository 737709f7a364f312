# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Windows' own style plugin, which ships beside the program: Qt 6.7 put
# the Vista style, with Windows 11's, into one plugin of a new name.
if(TARGET Qt6::QModernWindowsStylePlugin)
    set(windows_style_plugin Qt6::QModernWindowsStylePlugin)
    set(windows_style_dll styles/qmodernwindowsstyle.dll)
else()
    set(windows_style_plugin Qt6::QWindowsVistaStylePlugin)
    set(windows_style_dll styles/qwindowsvistastyle.dll)
endif()
