#!/usr/bin/python3
"""The demo as a blind user hears it through a real screen reader.

Starts the demo (the program given as the first argument) and Orca, with speech-dispatcher's
dummy output module and libao's null driver as a silent set-up, everything in a home and XDG
folders of the test's own so that nothing of the user's is read or changed. Then acts as a user
would from the keyboard: tabs into an empty read-only edit, opens the dataset, moves to the next
record, puts the dataset into Edit, toggles Caps Lock, and asks Orca for the status bar. After
each step it checks what Orca spoke, read from Orca's debug log, and prints it. Runs inside a
D-Bus session and an X server of its own (ctest starts both). Every wait is a wait for a line with
a deadline, never a fixed sleep that a slow machine could outrun.
"""

import os
import pty
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import tty

import pyatspi

from AtSpiDriving import WINDOW_TITLE, fail, find, pump, wait_for

# Where the focus rests while Caps Lock is pressed: a data edit, as a user typing in it would
# have it; the edit takes the key's release, and the Caps Lock panel must follow all the same.
CAPS_LOCK_FOCUS = (pyatspi.ROLE_TEXT, "Capital")

# How long Orca may take to speak after a step, and how long the test listens afterwards for
# anything it should not have said (a second utterance of the same news).
SPEECH_TIMEOUT = 15.0
AFTERTHOUGHT = 1.0
# How long Orca and the demo may take to start: longer on a busy machine or in a sanitizer
# build, and waited for only until Orca first speaks.
START_TIMEOUT = 60.0

# A line Orca spoke, as its debug log shows it: the text in quotes, then the voice, if any.
SPEECH_LINE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?:\s*\{.*\}|\s+voice=\S+)?\s*$")

# speech-dispatcher with its dummy module alone, which plays through libao (silenced below).
SPEECHD_CONF = """AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
LogLevel 1
"""


def private_environment(root):
    """The environment of the demo and Orca: a home and XDG folders under root, a silent libao."""
    folders = {name: os.path.join(root, name.lower())
               for name in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                            "XDG_STATE_HOME", "XDG_RUNTIME_DIR")}
    for folder in folders.values():
        os.makedirs(folder, mode=0o700)
    with open(os.path.join(folders["HOME"], ".libao"), "w") as libao:
        libao.write("default_driver=null\n")
    speechd = os.path.join(folders["XDG_CONFIG_HOME"], "speech-dispatcher")
    os.makedirs(speechd)
    with open(os.path.join(speechd, "speechd.conf"), "w") as conf:
        conf.write(SPEECHD_CONF)
    return dict(os.environ, **folders)


class SpokenLines:
    """What Orca speaks, read from its debug log as it is written.

    Orca writes its log through a buffered file; it goes to a terminal here, which Python writes
    line by line, so that each spoken line can be seen as soon as it is spoken. A thread keeps the
    terminal drained and copies the log to a file."""

    def __init__(self, copy_path):
        self.lines = []
        self._master, slave = pty.openpty()
        tty.setraw(slave)
        self.terminal = os.ttyname(slave)
        self._slave = slave
        self._copy = open(copy_path, "w")
        self._lock = threading.Lock()
        threading.Thread(target=self._drain, daemon=True).start()

    def _drain(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self._master, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *complete, pending = pending.split(b"\n")
            for raw in complete:
                line = raw.decode("utf-8", "replace").rstrip("\r")
                self._copy.write(line + "\n")
                spoken = SPEECH_LINE.search(line)
                if spoken:
                    with self._lock:
                        self.lines.append(spoken.group(1))

    def count(self):
        with self._lock:
            return len(self.lines)

    def since(self, mark):
        with self._lock:
            return self.lines[mark:]


def speak_step(spoken, what, action, expected, mark=None):
    """Runs action, waits until Orca has spoken every text of expected (each within one line)
    since the mark (by default, what it had spoken before), listens a moment longer, prints what
    Orca said and returns it."""
    if mark is None:
        mark = spoken.count()
    action()

    def heard_all():
        said = spoken.since(mark)
        return all(any(text in line for line in said) for text in expected)

    wait_for(f"Orca to say {expected} after {what}", heard_all, SPEECH_TIMEOUT)
    pump(AFTERTHOUGHT)
    said = spoken.since(mark)
    print(f"{what}:")
    for line in said:
        print(f"  Orca: {line!r}")
    return said


def expect_once(said, text, what):
    lines = [line for line in said if text in line]
    if len(lines) != 1:
        fail(f"{what}: Orca said {text!r} {len(lines)} times, not once: {said}")


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def main():
    demo = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="zorv-orca-") as root:
        environment = private_environment(root)
        spoken = SpokenLines(os.path.join(root, "orca-debug.log"))
        demo_process = subprocess.Popen(
            [demo], env=dict(environment, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        orca = None
        try:
            frame = wait_for("the demo's window on the accessibility bus",
                             lambda: demo_frame(demo_process, demo))
            orca_output = os.path.join(root, "orca-output.txt")
            with open(orca_output, "w") as output:
                orca = subprocess.Popen(["orca", "--debug", "--debug-file", spoken.terminal],
                                        env=environment, stdout=output,
                                        stderr=subprocess.STDOUT)
            # Orca presents the active window when it starts, if there is one, and when a window
            # becomes active: either way it names the demo's window once its window has the focus.
            speak_step(spoken, "Orca started and the demo's window focused",
                       lambda: start_and_focus(spoken, orca, orca_output), [WINDOW_TITLE],
                       mark=0)
            run(frame, spoken)
        finally:
            for process in (orca, demo_process):
                if process is not None:
                    stop(process)
            # Where the caller asks for it, Orca's whole debug log is kept for reading.
            kept = os.environ.get("ZORV_ORCA_LOG")
            if kept:
                shutil.copyfile(os.path.join(root, "orca-debug.log"), kept)
    print("PASSED")


def start_and_focus(spoken, orca, orca_output):
    def started():
        # Orca ends at once when another Orca of the same user runs, whatever its session.
        if orca.poll() is not None:
            with open(orca_output) as output:
                fail(f"Orca ended as it started (exit status {orca.returncode}): "
                     f"{output.read().strip()}")
        return spoken.count() > 0

    wait_for("Orca to start speaking", started, START_TIMEOUT)
    xdotool("search", "--name", f"^{WINDOW_TITLE}$", "windowfocus", "--sync")


def stop(process):
    process.terminate()
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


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
