#!/usr/bin/python3
"""The Qt Quick example as a blind user hears it through a real screen reader.

Starts the example (the program given as the first argument, with the QML module found in the
folder given as the second) and Orca, silent and in folders of the test's own (OrcaDriving).
Then acts as a user would: clicks a row of the table, moves down a row with the keyboard, and
asks Orca for the status bar. After each step it checks what Orca spoke, read from Orca's debug
log, and prints it. Runs inside a D-Bus session and an X server of its own (ctest starts both).
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "demo"))

try:
    import pyatspi
    from AtSpiDriving import fail, find, wait_for
    from OrcaDriving import expect_once, listen, speak_step, xdotool
except ImportError as missing:
    print(f"SKIPPED: the accessibility bus's Python bindings are not installed ({missing})")
    sys.exit(77)

WINDOW_TITLE = "Countries"
# The sample table's rows, as the record count panel counts them.
POSITION = re.compile(r"^(\d+) of (\d+)$")


def main():
    example, qml_folder = sys.argv[1:3]
    environment = {"QML_IMPORT_PATH": qml_folder,
                   # Qt Quick's own renderer: Xvfb has no graphics card.
                   "QT_QUICK_BACKEND": "software"}
    listen([example], environment, WINDOW_TITLE,
           lambda process: example_frame(process, example), run)


def example_frame(process, example):
    if process.poll() is not None:
        fail(f"the example exited with status {process.returncode}")
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == os.path.basename(example):
            return find(application, lambda e: e.name == WINDOW_TITLE and
                        e.getRole() == pyatspi.ROLE_FRAME)
    return None


def run(frame, spoken):
    bar = wait_for("the status bar on the accessibility bus",
                   lambda: find(frame, lambda e: e.getRole() == pyatspi.ROLE_STATUS_BAR))

    def position():
        """The record position the bar's panel shows, as (row, rows); None before it shows."""
        for panel in bar:
            found = POSITION.match(panel.name or "") if panel is not None else None
            if found:
                return int(found.group(1)), int(found.group(2))
        return None

    names = [panel.name for panel in bar]
    print(f"The bar's panels on the bus: {names}")
    if "Browse" not in names:
        fail(f"the bar's panels do not read the dataset's state: {names}")
    first = wait_for("the bar to show a record position", position)

    window = subprocess.run(["xdotool", "search", "--name", f"^{WINDOW_TITLE}$"], check=True,
                            capture_output=True, text=True).stdout.split()[0]
    # The fourth row or so of the table, below its header.
    said = speak_step(spoken, "A row of the table clicked",
                      lambda: xdotool("mousemove", "--window", window, "80", "110", "click", "1"),
                      [" of 18"])
    clicked = wait_for("the bar to follow the clicked row",
                       lambda: position() if position() != first else None)
    expect_once(said, f"{clicked[0]} of {clicked[1]}", "clicking a row")

    below = f"{clicked[0] + 1} of {clicked[1]}"
    said = speak_step(spoken, "Down pressed in the table", lambda: xdotool("key", "Down"),
                      [below, "Population: "])
    expect_once(said, below, "moving down a row")

    read = speak_step(spoken, "Orca's status-bar command (Orca+KP_Enter twice)",
                      lambda: xdotool("keydown", "KP_Insert", "key", "--delay", "150",
                                      "KP_Enter", "KP_Enter", "keyup", "KP_Insert"),
                      ["Browse", below])
    if not any("Population: " in line for line in read):
        fail(f"the status bar was read without its field panel: {read}")


if __name__ == "__main__":
    main()
