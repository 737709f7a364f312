# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""A taskbar's stand-in on an X display: a dock window along the bottom of
the screen, HEIGHT pixels high, that reserves its room as every desktop's
taskbar does (_NET_WM_STRUT_PARTIAL), so that the window manager takes it
off the work area it gives the other windows. It stays until it is ended.

Usage: dockpanel.py HEIGHT

Xlib through ctypes, from Debian's libx11-6 alone, which reads the display
and its cookie from DISPLAY and XAUTHORITY as every X client does.
"""
import ctypes
import sys

XA_ATOM = 4
XA_CARDINAL = 6
XA_WM_NORMAL_HINTS = 40
XA_WM_SIZE_HINTS = 41
# The place and size asked for by the program and its user, and its only
# size: WM_NORMAL_HINTS's flags.
US_POSITION, US_SIZE, P_POSITION, P_SIZE, P_MIN_SIZE, P_MAX_SIZE = 1, 2, 4, 8, 16, 32
PROP_MODE_REPLACE = 0


def main(argv):
    if len(argv) != 1 or not argv[0].isdigit():
        print(__doc__, file=sys.stderr)
        return 2
    height = int(argv[0])
    x11 = ctypes.CDLL("libX11.so.6")
    display_t, window_t = ctypes.c_void_p, ctypes.c_ulong
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XOpenDisplay.restype = display_t
    x11.XDefaultScreen.argtypes = [display_t]
    x11.XDisplayWidth.argtypes = x11.XDisplayHeight.argtypes = [display_t, ctypes.c_int]
    x11.XRootWindow.argtypes = [display_t, ctypes.c_int]
    x11.XRootWindow.restype = window_t
    x11.XCreateSimpleWindow.argtypes = [display_t, window_t, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                        ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
    x11.XCreateSimpleWindow.restype = window_t
    x11.XInternAtom.argtypes = [display_t, ctypes.c_char_p, ctypes.c_int]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XChangeProperty.argtypes = [display_t, window_t, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                    ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
    x11.XStoreName.argtypes = [display_t, window_t, ctypes.c_char_p]
    x11.XMapWindow.argtypes = [display_t, window_t]
    x11.XFlush.argtypes = [display_t]
    x11.XNextEvent.argtypes = [display_t, ctypes.c_void_p]

    display = x11.XOpenDisplay(None)
    if not display:
        print("dockpanel.py: cannot open the X display", file=sys.stderr)
        return 1
    screen = x11.XDefaultScreen(display)
    width = x11.XDisplayWidth(display, screen)
    bottom = x11.XDisplayHeight(display, screen)
    panel = x11.XCreateSimpleWindow(display, x11.XRootWindow(display, screen), 0, bottom - height, width,
                                    height, 0, 0, 0x3c3c3c)

    def atom(name):
        return x11.XInternAtom(display, name.encode(), 0)

    def set_property(name, kind, values):
        # Xlib hands format 32 over as C longs.
        data = (ctypes.c_long * len(values))(*values)
        x11.XChangeProperty(display, panel, name if isinstance(name, int) else atom(name), kind, 32,
                            PROP_MODE_REPLACE, data, len(values))

    # Where it is, not where the window manager would place a window: flags,
    # place, size, the least and the largest size, and the rest unset.
    flags = US_POSITION | US_SIZE | P_POSITION | P_SIZE | P_MIN_SIZE | P_MAX_SIZE
    set_property(XA_WM_NORMAL_HINTS, XA_WM_SIZE_HINTS,
                 [flags, 0, bottom - height, width, height, width, height, width, height] + [0] * 9)

    set_property("_NET_WM_WINDOW_TYPE", XA_ATOM, [atom("_NET_WM_WINDOW_TYPE_DOCK")])
    # Left, right, top, bottom, then the start and end of each along its edge.
    set_property("_NET_WM_STRUT_PARTIAL", XA_CARDINAL, [0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1])
    set_property("_NET_WM_STRUT", XA_CARDINAL, [0, 0, 0, height])
    x11.XStoreName(display, panel, b"panel")
    x11.XMapWindow(display, panel)
    x11.XFlush(display)
    event = ctypes.create_string_buffer(192)
    while True:
        x11.XNextEvent(display, event)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
