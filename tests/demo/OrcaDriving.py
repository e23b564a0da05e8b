"""What the end-to-end tests that listen to Orca share: a program and Orca started in a home and
XDG folders of the test's own, with speech-dispatcher's dummy output module and libao's null
driver as a silent set-up, so that nothing of the user's is read or changed; what Orca speaks,
read from its debug log; and steps that act as a user and wait for Orca's words, with deadlines.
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

from AtSpiDriving import fail, pump, wait_for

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


def speak_step(spoken, what, action, expected, mark=None, timeout=SPEECH_TIMEOUT):
    """Runs action, waits (up to timeout seconds) until Orca has spoken every text of expected
    (each within one line) since the mark (by default, what it had spoken before), listens a
    moment longer, prints what Orca said and returns it."""
    if mark is None:
        mark = spoken.count()
    action()

    def heard_all():
        said = spoken.since(mark)
        return all(any(text in line for line in said) for text in expected)

    wait_for(f"Orca to say {expected} after {what}", heard_all, timeout)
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


def stop(process):
    process.terminate()
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def skip_without_orca():
    """Ends the test as skipped where Orca or xdotool is not installed or no D-Bus session runs,
    which carries the accessibility bus."""
    for program in ("orca", "xdotool"):
        if shutil.which(program) is None:
            print(f"SKIPPED: {program} is not installed")
            sys.exit(77)
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        print("SKIPPED: no D-Bus session runs (DBUS_SESSION_BUS_ADDRESS is not set)")
        sys.exit(77)


def listen(command, environment, window_title, find_frame, run):
    """Starts command with the accessibility bus always on, waits for its window (find_frame,
    given the process, returns it or None), starts Orca and focuses the window titled
    window_title, then calls run(frame, spoken). Stops both processes, also on failure; keeps
    Orca's debug log where ZORV_ORCA_LOG names a file."""
    skip_without_orca()
    with tempfile.TemporaryDirectory(prefix="zorv-orca-") as root:
        private = dict(private_environment(root), **environment)
        spoken = SpokenLines(os.path.join(root, "orca-debug.log"))
        process = subprocess.Popen(command,
                                   env=dict(private, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        orca = None
        try:
            frame = wait_for(f"the window {window_title!r} on the accessibility bus",
                             lambda: find_frame(process))
            orca_output = os.path.join(root, "orca-output.txt")
            with open(orca_output, "w") as output:
                orca = subprocess.Popen(["orca", "--debug", "--debug-file", spoken.terminal],
                                        env=private, stdout=output, stderr=subprocess.STDOUT)
            # Orca presents the active window when it starts, if there is one, and when a window
            # becomes active: either way it names the window once its window has the focus,
            # after reading what the window shows, which is part of its start.
            speak_step(spoken, "Orca started and the window focused",
                       lambda: start_and_focus(spoken, orca, orca_output, window_title),
                       [window_title], mark=0, timeout=START_TIMEOUT)
            run(frame, spoken)
        finally:
            for started in (orca, process):
                if started is not None:
                    stop(started)
            kept = os.environ.get("ZORV_ORCA_LOG")
            if kept:
                shutil.copyfile(os.path.join(root, "orca-debug.log"), kept)
    print("PASSED")


def start_and_focus(spoken, orca, orca_output, window_title):
    def started():
        # Orca ends at once when another Orca of the same user runs, whatever its session.
        if orca.poll() is not None:
            with open(orca_output) as output:
                fail(f"Orca ended as it started (exit status {orca.returncode}): "
                     f"{output.read().strip()}")
        return spoken.count() > 0

    wait_for("Orca to start speaking", started, START_TIMEOUT)
    xdotool("search", "--name", f"^{window_title}$", "windowfocus", "--sync")
