#!/usr/bin/python3
"""The demo as a blind user hears it through a real screen reader.

Starts the demo (the program given as the first argument) and Orca, silent and in folders of the
test's own (OrcaDriving). Then acts as a user would from the keyboard: tabs into an empty read-only edit, opens the dataset, moves to the next
record, puts the dataset into Edit, toggles Caps Lock, and asks Orca for the status bar. After
each step it checks what Orca spoke, read from Orca's debug log, and prints it. Runs inside a
D-Bus session and an X server of its own (ctest starts both). Every wait is a wait for a line with
a deadline, never a fixed sleep that a slow machine could outrun.
"""

import os
import sys

import pyatspi

from AtSpiDriving import WINDOW_TITLE, fail, find, wait_for
from OrcaDriving import expect_once, listen, speak_step, xdotool

# Where the focus rests while Caps Lock is pressed: a data edit, as a user typing in it would
# have it; the edit takes the key's release, and the Caps Lock panel must follow all the same.
CAPS_LOCK_FOCUS = (pyatspi.ROLE_TEXT, "Capital")


def main():
    demo = sys.argv[1]
    listen([demo], {}, WINDOW_TITLE, lambda process: demo_frame(process, demo), run)


def demo_frame(process, demo):
    if process.poll() is not None:
        fail(f"the demo exited with status {process.returncode}")
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is not None and application.name == os.path.basename(demo):
            return find(application, lambda e: e.name == WINDOW_TITLE and
                        e.getRole() == pyatspi.ROLE_FRAME)
    return None


def run(frame, spoken):
    def element(role, name):
        found = find(frame, lambda e: e.getRole() == role and e.name == name)
        if found is None:
            fail(f"no element of role {role} named {name!r} in the demo's window")
        return found

    def focus(role, name):
        """Gives the element the keyboard focus and waits until Orca has announced it."""
        target = element(role, name)

        def grab():
            if not target.queryComponent().grabFocus():
                fail(f"{name!r} takes no keyboard focus")

        speak_step(spoken, f"Focus given to {name!r}", grab, [name])

    def press_button(name):
        focus(pyatspi.ROLE_PUSH_BUTTON, name)
        return lambda: xdotool("key", "space")

    focus(pyatspi.ROLE_TEXT, "Name")
    speak_step(spoken, "Tab into the empty read-only Capital edit",
               lambda: xdotool("key", "Tab"), ["Capital"])

    opened = "Dataset State: Browse. Record Count: 1 of 18. Population: 46,044,703"
    said = speak_step(spoken, "Open Dataset pressed", press_button("Open Dataset"), [opened])
    expect_once(said, opened, "opening the dataset")

    focus(pyatspi.ROLE_TEXT, "Name")
    speak_step(spoken, "Tab into the Capital edit of the open dataset",
               lambda: xdotool("key", "Tab"), ["Capital"])

    said = speak_step(spoken, "Next record pressed", press_button("Next record"),
                      ["Record Count: 2 of 18. Population: "])
    expect_once(said, "Record Count: 2 of 18", "moving to the next record")

    said = speak_step(spoken, "Edit record pressed", press_button("Edit record"),
                      ["Dataset State: Edit"])
    expect_once(said, "Dataset State: Edit", "putting the dataset into Edit")

    bar = find(frame, lambda e: e.getRole() == pyatspi.ROLE_STATUS_BAR)
    focus(*CAPS_LOCK_FOCUS)
    for state in ("on", "off"):
        # Orca tells the key itself, in its own words.
        said = speak_step(spoken, f"Caps Lock pressed ({state})",
                          lambda: xdotool("key", "Caps_Lock"), [f"caps lock {state}"])
        wait_for(f"the bar to read 'Caps Lock {state}'",
                 lambda: any(panel.name == f"Caps Lock {state}" for panel in bar))
        if any("Caps Lock" in line for line in said):
            fail(f"the bar told a key the user pressed as news, after Orca: {said}")
        read = speak_step(spoken, "Orca's status-bar command (Orca+KP_Enter twice)",
                          lambda: xdotool("keydown", "KP_Insert", "key", "--delay", "150",
                                          "KP_Enter", "KP_Enter", "keyup", "KP_Insert"),
                          ["Dataset State: Edit", f"Caps Lock {state}"])
        if not any("Record Count: 2 of 18" in line for line in read):
            fail(f"the status bar was read without its record count: {read}")


if __name__ == "__main__":
    main()
