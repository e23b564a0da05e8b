#!/usr/bin/python3
"""The demo on a server that stops answering stays alive, and says so when the deadline comes.

Starts a private PostgreSQL server (scripts/pg-server) and the demo (the program given as the
first argument) on it, with a command timeout of a few seconds (ZORV_COMMAND_TIMEOUT). Opens the
dataset, then stops every process of the server (SIGSTOP), as a server under a long lock, on a
swapping host or behind a dead link stops answering, and clicks the navigator's Next button.
While the demo waits for the server it must tell the accessibility bus it is busy and its clock
panel must go on changing on the screen; when the deadline passes it must show the deadline's
error naming the server. With the server still stopped, a click on the other page's tab must
repaint the window. The server then goes on (SIGCONT) and the next move must work. The screen is
read from the X server's root window and the texts from the AT-SPI bus; every wait is a wait
for a condition with a deadline. The pictures taken during the wait and of the error are saved
in the folder given as the second argument. Runs inside a D-Bus session and an X server of its
own (ctest starts both).
"""

import collections
import os
import signal
import subprocess
import sys
import time

import gi
import pyatspi

gi.require_version("Gdk", "3.0")
from gi.repository import Gdk  # noqa: E402

from AtSpiDriving import WINDOW_TITLE, fail, find, pump, wait_for  # noqa: E402

PG_SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                         "pg-server")
COMMAND_TIMEOUT = 6


class PausedServer:
    """Stops the processes of the server in folder, and lets them go on."""

    def __init__(self, folder):
        with open(os.path.join(folder, "data", "postmaster.pid")) as lock_file:
            self.postmaster = int(lock_file.readline())
        self.processes = []

    def children(self):
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    # The parent is the second field after the name, which ends the last ")".
                    fields = stat.read().rsplit(")", 1)[1].split()
            except OSError:
                continue  # the process ended meanwhile
            if int(fields[1]) == self.postmaster:
                found.append(int(entry))
        return found

    def pause(self):
        # The postmaster first, so that it starts no process that the list would miss.
        os.kill(self.postmaster, signal.SIGSTOP)
        self.processes = [self.postmaster] + self.children()
        for process in self.processes[1:]:
            os.kill(process, signal.SIGSTOP)
        print(f"Server paused: processes {self.processes}")

    def resume(self):
        for process in reversed(self.processes):
            try:
                os.kill(process, signal.SIGCONT)
            except ProcessLookupError:
                pass
        if self.processes:
            print("Server resumed")
        self.processes = []


Area = collections.namedtuple("Area", "x y width height")


def box(element):
    """Where element lies on the screen."""
    return element.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def around(*boxes):
    """The smallest box holding all of boxes."""
    left, top = min(b.x for b in boxes), min(b.y for b in boxes)
    right, bottom = max(b.x + b.width for b in boxes), max(b.y + b.height for b in boxes)
    return Area(left, top, right - left, bottom - top)


class Screen:
    """Pictures of parts of the X server's screen."""

    def __init__(self):
        ok, _ = Gdk.init_check(sys.argv)
        if not ok:
            fail("cannot open the X display to read the screen")
        self.root = Gdk.get_default_root_window()

    def grab(self, area):
        """The picture of area of the screen now."""
        return Gdk.pixbuf_get_from_window(self.root, area.x, area.y, area.width, area.height)

    def save(self, area, path):
        self.grab(area).savev(path, "png", [], [])
        print(f"  picture saved: {path}")


def same_picture(first, second):
    return first.get_pixels() == second.get_pixels()


def click(element):
    """Clicks the middle of element with the X server's pointer, as a person would."""
    area = box(element)
    subprocess.run(["xdotool", "mousemove", "--sync", str(area.x + area.width // 2),
                    str(area.y + area.height // 2), "click", "1"], check=True)


def wait_until_second(second):
    """Lets the bus deliver what comes until the wall clock's next minute reaches second."""
    now = time.time()
    start_of_minute = now - now % 60
    target = start_of_minute + second
    if target <= now + 0.5:
        target += 60
    pump(target - now)


def showing(root, role, name):
    return find(root, lambda e: e.getRole() == role and e.name == name and
                e.getState().contains(pyatspi.STATE_SHOWING))


def main():
    program, shots = sys.argv[1], sys.argv[2]
    os.makedirs(shots, exist_ok=True)
    folder = subprocess.run([PG_SERVER, "start"], check=True, stdout=subprocess.PIPE,
                            text=True).stdout.strip()
    print(f"PostgreSQL server started on socket {folder}")
    server = PausedServer(folder)
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       ZORV_DBDEMOS=f"host={folder} dbname=postgres user=postgres",
                       ZORV_COMMAND_TIMEOUT=str(COMMAND_TIMEOUT))
    try:
        demo = subprocess.Popen([program], env=environment)
        try:
            run(demo, server, folder, shots)
        finally:
            server.resume()
            demo.terminate()
            demo.wait(timeout=10)
    finally:
        server.resume()
        subprocess.run([PG_SERVER, "stop", folder], check=True)
        print(f"PostgreSQL server on socket {folder} stopped")
    print("PASSED")


def run(demo, server, folder, shots):
    def demo_application():
        if demo.poll() is not None:
            fail(f"the demo exited with status {demo.returncode}")
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.get_process_id() == demo.pid:
                return application
        return None

    application = wait_for("the demo on the accessibility bus", demo_application)
    frame = wait_for("the demo's window",
                     lambda: find(application, lambda e: e.name == WINDOW_TITLE and
                                  e.getRole() == pyatspi.ROLE_FRAME))
    bar = wait_for("the demo's status bar",
                   lambda: find(frame, lambda e: e.getRole() == pyatspi.ROLE_STATUS_BAR))
    wait_for("the bar's panels", lambda: bar.childCount == 7)
    clock = bar[5]
    screen = Screen()

    def position():
        return bar[1].name

    showing(frame, pyatspi.ROLE_PUSH_BUTTON, "Open Dataset").queryAction().doAction(0)
    wait_for("the dataset to open", lambda: position() == "Record Count: 1 of 18")

    # The clock panel shows hours and minutes: the wait is timed so that a minute turns in it.
    wait_until_second(60 - COMMAND_TIMEOUT // 2)
    server.pause()
    print("Next clicked while the server is paused:")
    click(showing(frame, pyatspi.ROLE_PUSH_BUTTON, "Next record"))
    wait_for("the window to tell the bus it is busy",
             lambda: frame.getState().contains(pyatspi.STATE_BUSY), timeout=COMMAND_TIMEOUT)
    before = screen.grab(box(clock))
    shown_before = clock.name
    wait_for("the clock panel to change on the screen while the demo waits",
             lambda: not same_picture(before, screen.grab(box(clock))), timeout=COMMAND_TIMEOUT)
    screen.save(box(frame), os.path.join(shots, "paused-server-waiting.png"))
    if not frame.getState().contains(pyatspi.STATE_BUSY):
        fail("the wait ended before the clock was seen to move")
    print(f"  busy, and the clock went from {shown_before!r} to {clock.name!r}")

    deadline_error = (f"the server at '{folder}' did not answer within {COMMAND_TIMEOUT} s: "
                      "the connection to the database 'postgres' was closed")
    message = wait_for("the deadline's error",
                       lambda: find(application, lambda e: e.getRole() == pyatspi.ROLE_LABEL and
                                    e.name == deadline_error),
                       timeout=COMMAND_TIMEOUT + 10)
    dialog = message
    while dialog.getRole() not in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
        dialog = dialog.parent
    screen.save(around(box(frame), box(dialog)), os.path.join(shots, "paused-server-error.png"))
    print(f"  the error shows: {message.name!r}")
    showing(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK").queryAction().doAction(0)
    wait_for("the error to close",
             lambda: not find(application, lambda e: e.getRole() == pyatspi.ROLE_LABEL and
                              e.name == deadline_error))
    if frame.getState().contains(pyatspi.STATE_BUSY):
        fail("the window still tells the bus it is busy")
    if position() != "Record Count: 1 of 18":
        fail(f"the failed move left the position at {position()!r}")

    print("The other page's tab clicked while the server is still paused:")
    tabs = find(frame, lambda e: e.getRole() == pyatspi.ROLE_PAGE_TAB_LIST)
    # The page itself, not its tab, which the tab list holds.
    page = box(find(frame, lambda e: e.getRole() == pyatspi.ROLE_PAGE_TAB and e.name == "Testet"
                    and e.parent.getRole() != pyatspi.ROLE_PAGE_TAB_LIST))
    page_before = screen.grab(page)
    click(showing(tabs, pyatspi.ROLE_PAGE_TAB, "New Panel"))
    wait_for("the New Panel page to show", lambda: showing(frame, pyatspi.ROLE_PUSH_BUTTON, "Add"))
    wait_for("the window to repaint the page",
             lambda: not same_picture(page_before, screen.grab(page)))
    print(f"  the page at {page.x},{page.y} {page.width}x{page.height} repainted")

    server.resume()
    print("Next pressed once the server goes on:")
    click(showing(tabs, pyatspi.ROLE_PAGE_TAB, "Testet"))
    showing(frame, pyatspi.ROLE_PUSH_BUTTON, "Next record").queryAction().doAction(0)
    wait_for("the move to the second record", lambda: position() == "Record Count: 2 of 18")


if __name__ == "__main__":
    main()
