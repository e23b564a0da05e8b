"""What the end-to-end tests that read the demo on the AT-SPI bus share: waiting for what the
bus shows, with deadlines, and finding elements in the tree."""

import sys
import time

from gi.repository import GLib

TIMEOUT = 30.0
WINDOW_TITLE = "TStatusbarZorv Demo"


def pump(seconds):
    """Lets the bus deliver what is waiting, for about `seconds`."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.01)


def wait_for(what, condition, timeout=TIMEOUT):
    """Returns the first true value of condition(), delivering events meanwhile."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        try:
            value = condition()
        except GLib.Error:
            value = None  # the tree is still being built
        if value:
            return value
        pump(0.05)
    fail(f"timed out after {timeout:.0f} s waiting for {what}")


def fail(message):
    print(f"FAILED: {message}")
    sys.exit(1)


def find(root, predicate):
    """The first element under root (depth first) that predicate accepts."""
    for child in root:
        if child is None:
            continue
        if predicate(child):
            return child
        found = find(child, predicate)
        if found is not None:
            return found
    return None
