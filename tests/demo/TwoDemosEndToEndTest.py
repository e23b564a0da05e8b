#!/usr/bin/python3
"""Two demos side by side on one database follow each other live.

Starts the demo (the program given as the first argument) twice on the database that
ZORV_DBDEMOS names, or with the argument --server on a private PostgreSQL server that
scripts/pg-server starts and stops (the demos' DBDEMOS alias creates the sample table there).
Opens the dataset in both, inserts a record in the first one through its navigator and edit
box, and waits for the second one's record-position panel to count it; then deletes that record
in the second one and waits for the first one's panel to count it gone. Neither demo is asked
to refresh. Everything is done and read on the AT-SPI bus, as a screen reader would; every wait
is a wait for a condition with a deadline. Runs inside a D-Bus session and an X server of its
own (ctest starts both).
"""

import os
import subprocess
import sys
import time

import pyatspi

from AtSpiDriving import WINDOW_TITLE, fail, find, pump, wait_for


class Demo:
    """One demo process and its window as the bus shows it."""

    def __init__(self, program, name):
        self.name = name
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.process = subprocess.Popen([program], env=environment)
        self.frame = wait_for(f"the {name} demo's window on the accessibility bus", self.find_frame)
        self.bar = wait_for(f"the {name} demo's status bar",
                            lambda: find(self.frame,
                                         lambda e: e.getRole() == pyatspi.ROLE_STATUS_BAR))
        wait_for(f"the {name} demo's panels", lambda: self.bar.childCount == 7)

    def find_frame(self):
        if self.process.poll() is not None:
            fail(f"the {self.name} demo exited with status {self.process.returncode}")
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.get_process_id() == self.process.pid:
                return find(application, lambda e: e.name == WINDOW_TITLE and
                            e.getRole() == pyatspi.ROLE_FRAME)
        return None

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)

    def position(self):
        """What the record-position panel reads: its hint, then what it shows."""
        return self.bar[1].name

    def expect_position(self, shown, why):
        text = f"Record Count: {shown}"
        wait_for(f"the {self.name} demo's position to read {text!r} {why}",
                 lambda: self.position() == text)
        print(f"  {self.name}: {self.position()!r}")

    def press(self, button_name, application=None):
        """Presses the button of that name through its accessible action."""
        root = application if application is not None else self.frame
        button = wait_for(f"a button {button_name!r} in the {self.name} demo",
                          lambda: find(root, lambda e: e.getRole() == pyatspi.ROLE_PUSH_BUTTON and
                                       e.name == button_name and
                                       e.getState().contains(pyatspi.STATE_SHOWING)))
        button.queryAction().doAction(0)

    def type_into(self, label, text, attempts=3):
        edit = find(self.frame, lambda e: e.getRole() == pyatspi.ROLE_TEXT and e.name == label)
        if edit is None:
            fail(f"no edit is named {label!r} in the {self.name} demo")
        # Typed as a person would, into the demo's window raised and focused. With no window
        # manager, keys typed while the X server still moves the focus can go astray, most of
        # all in a slow (sanitizer) build; a person would type again, and so does the test.
        for attempt in range(attempts):
            subprocess.run(["xdotool", "search", "--sync", "--pid", str(self.process.pid),
                            "--name", f"^{WINDOW_TITLE}$", "windowraise", "windowfocus", "--sync"],
                           check=True)
            if not edit.queryComponent().grabFocus():
                fail(f"the {label!r} edit takes no keyboard focus")
            wait_for(f"the {label!r} edit to have the focus",
                     lambda: edit.getState().contains(pyatspi.STATE_FOCUSED))
            subprocess.run(["xdotool", "key", "ctrl+a"], check=True)
            subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)
            end = time.monotonic() + 10
            while time.monotonic() < end:
                if edit.queryText().getText(0, -1) == text:
                    return
                pump(0.05)
            print(f"  the {label!r} edit holds {edit.queryText().getText(0, -1)!r}: typed again")
        fail(f"the {label!r} edit does not hold {text!r} after {attempts} tries")

    def confirm(self):
        """Answers Yes to the confirmation the demo shows."""
        application = self.frame.parent
        self.press("Yes", application)


NEW_NAME = "Zealandia"
PG_SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                         "pg-server")


def main():
    program = sys.argv[1]
    if sys.argv[2:] == ["--server"]:
        folder = subprocess.run([PG_SERVER, "start"], check=True, stdout=subprocess.PIPE,
                                text=True).stdout.strip()
        print(f"PostgreSQL server started on socket {folder}")
        os.environ["ZORV_DBDEMOS"] = f"host={folder} dbname=postgres user=postgres"
        try:
            run_demos(program)
        finally:
            subprocess.run([PG_SERVER, "stop", folder], check=True)
            print(f"PostgreSQL server on socket {folder} stopped")
    else:
        database = os.environ["ZORV_DBDEMOS"]
        for leftover in (database, database + "-wal", database + "-shm"):
            if os.path.exists(leftover):
                os.remove(leftover)
        run_demos(program)
    print("PASSED")


def run_demos(program):
    first = Demo(program, "first")
    try:
        second = Demo(program, "second")
        try:
            run(first, second)
        finally:
            second.stop()
    finally:
        first.stop()


def run(first, second):
    print("Both demos open the dataset:")
    for demo in (first, second):
        demo.press("Open Dataset")
        demo.expect_position("1 of 18", "once the dataset is open")

    # The name comes last both in the order of adding (SQLite) and in key order (a server).
    print(f"The first demo inserts {NEW_NAME!r} with its navigator and posts it:")
    first.press("Insert record")
    first.type_into("Name", NEW_NAME)
    first.press("Post edit")
    first.expect_position("19 of 19", "after its post")
    second.expect_position("1 of 19", "without a refresh")

    print("The second demo goes to the last record and deletes it:")
    second.press("Last record")
    second.expect_position("19 of 19", "on the last record")
    name = find(second.frame, lambda e: e.getRole() == pyatspi.ROLE_TEXT and e.name == "Name")
    if name.queryText().getText(0, -1) != NEW_NAME:
        fail(f"the second demo's last record is {name.queryText().getText(0, -1)!r}")
    second.press("Delete record")
    second.confirm()
    second.expect_position("18 of 18", "after its delete")
    first.expect_position("18 of 18", "without a refresh: its record went, the last one is current")


if __name__ == "__main__":
    main()
