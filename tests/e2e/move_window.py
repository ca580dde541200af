"""Moves and resizes the X window of a given name, as a player dragging it would.

Usage: move_window.py NAME X Y WIDTH HEIGHT
Waits up to 20 s for the window on $DISPLAY; exits 1 if it never shows. Talks to libX11
through ctypes: no window manager is needed (none runs under Xvfb), the move is the X
server's own, and the program sees it as a real move.
"""
import ctypes
import ctypes.util
import sys
import time

c_window = ctypes.c_ulong
x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = c_window
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XQueryTree.argtypes = [ctypes.c_void_p, c_window, ctypes.POINTER(c_window),
                           ctypes.POINTER(c_window), ctypes.POINTER(ctypes.POINTER(c_window)),
                           ctypes.POINTER(ctypes.c_uint)]
x11.XFetchName.argtypes = [ctypes.c_void_p, c_window, ctypes.POINTER(ctypes.c_char_p)]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XMoveResizeWindow.argtypes = [ctypes.c_void_p, c_window, ctypes.c_int, ctypes.c_int,
                                  ctypes.c_uint, ctypes.c_uint]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]


def named(display, window, name):
    title = ctypes.c_char_p()
    if x11.XFetchName(display, window, ctypes.byref(title)) and title.value:
        found = title.value.decode(errors="replace") == name
        x11.XFree(title)
        if found:
            return window
    root, parent = c_window(), c_window()
    children, count = ctypes.POINTER(c_window)(), ctypes.c_uint()
    if not x11.XQueryTree(display, window, ctypes.byref(root), ctypes.byref(parent),
                          ctypes.byref(children), ctypes.byref(count)):
        return None
    try:
        for i in range(count.value):
            if (hit := named(display, children[i], name)) is not None:
                return hit
    finally:
        if children:
            x11.XFree(children)
    return None


def main():
    name, x, y, width, height = sys.argv[1], *map(int, sys.argv[2:6])
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("move_window: no X display")
    deadline = time.monotonic() + 20
    window = None
    while window is None and time.monotonic() < deadline:
        window = named(display, x11.XDefaultRootWindow(display), name)
        if window is None:
            time.sleep(0.05)
    if window is None:
        sys.exit(f"move_window: no window named {name}")
    # A drag: a few steps on the way, then the place it ends at.
    for step in range(1, 6):
        x11.XMoveResizeWindow(display, window, x * step // 5, y * step // 5,
                              width, height)
        x11.XFlush(display)
        time.sleep(0.02)
    x11.XCloseDisplay(display)


main()
