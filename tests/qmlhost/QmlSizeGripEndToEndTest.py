#!/usr/bin/python3
"""The Qt Quick bar's size grip sizes its window, as a user drags it, under a real window manager.

Starts Openbox in the X server of the test (ctest starts one) and the Qt Quick example (the
program given as the first argument, with the QML module found in the folder given as the
second), left to right and then right to left (-reverse). In each, drags with the mouse from the
middle of the status bar, which sizes nothing, and then from the grip at the bar's trailing
corner, which sizes the window by as much as the mouse moved: the grip asks the window manager
to size the window, which it then does itself. Every wait has a deadline.
"""

import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "demo"))

from AtSpiDriving import fail, wait_for  # noqa: E402

WINDOW_TITLE = "Countries"
# How far each drag goes, right (left in right to left) and down.
DRAG = (100, 50)


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True,
                          text=True).stdout


def window_manager_running():
    shown = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
                           text=True).stdout
    return "window id" in shown


def size_of(window):
    """The window's width and height."""
    shown = dict(line.split("=", 1) for line in
                 xdotool("getwindowgeometry", "--shell", window).split())
    return int(shown["WIDTH"]), int(shown["HEIGHT"])


def drag(window, start, by):
    """Presses the left button at start, a point of the window, moves by `by` in steps, as a
    hand does, and releases it."""
    xdotool("mousemove", "--window", window, str(start[0]), str(start[1]))
    xdotool("mousedown", "1")
    for _ in range(10):
        xdotool("mousemove_relative", "--", str(by[0] // 10), str(by[1] // 10))
        time.sleep(0.05)
    xdotool("mouseup", "1")


def check(example, qml_folder, options):
    direction = "right to left" if options else "left to right"
    environment = dict(os.environ, QML_IMPORT_PATH=qml_folder, QT_QUICK_BACKEND="software")
    process = subprocess.Popen([example, *options], env=environment)
    try:
        window = wait_for(f"the example's window ({direction})",
                          lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                                  f"^{WINDOW_TITLE}$"], capture_output=True,
                                                 text=True).stdout.split())[0]
        # The window manager places and frames the window once it shows.
        time.sleep(1.0)
        width, height = size_of(window)
        leading = -1 if options else 1
        grip_x = width - 4 if leading > 0 else 4
        by = (DRAG[0] * leading, DRAG[1])

        drag(window, (width // 2, height - 4), by)
        time.sleep(0.5)
        if size_of(window) != (width, height):
            fail(f"{direction}: a drag from the middle of the bar sized the window "
                 f"from {(width, height)} to {size_of(window)}")

        drag(window, (grip_x, height - 4), by)
        expected = (width + DRAG[0], height + DRAG[1])
        wait_for(f"the window to be sized to {expected} by a drag on the grip ({direction})",
                 lambda: size_of(window) == expected, 10.0)
        print(f"{direction}: the grip sized the window from {(width, height)} to {expected}")
    finally:
        process.terminate()
        process.wait(timeout=10)
    if process.returncode not in (0, -15):
        fail(f"the example ended with status {process.returncode}")


def main():
    example, qml_folder = sys.argv[1:3]
    for program in ("openbox", "xdotool", "xprop"):
        if shutil.which(program) is None:
            print(f"SKIPPED: {program} is not installed")
            sys.exit(77)
    manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_for("Openbox to manage the screen", window_manager_running)
        for options in ([], ["-reverse"]):
            check(example, qml_folder, options)
    finally:
        manager.terminate()
        manager.wait(timeout=10)
    print("PASSED")


if __name__ == "__main__":
    main()
