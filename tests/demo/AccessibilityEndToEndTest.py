#!/usr/bin/python3
"""The demo as a screen reader meets it on the AT-SPI bus.

Starts the demo (the program given as the first argument), finds its status bar among the
applications on the accessibility bus, prints the tree it read, opens the dataset through the
button's accessible action, presses Caps Lock with xdotool and moves the progress scroll bar from
the keyboard, and checks the texts and the change events a reader receives, which it prints too.
Runs inside a D-Bus session and an X server of its own (ctest starts both). Every wait is a wait
for a condition with a deadline, never a fixed sleep that a slow machine could outrun.
"""

import os
import subprocess
import sys

import pyatspi

from AtSpiDriving import WINDOW_TITLE, fail, find, pump, wait_for

RELATIONS = {pyatspi.RELATION_LABEL_FOR: "labels",
             pyatspi.RELATION_LABELLED_BY: "labelled by"}


def describe(element):
    states = element.getState()
    line = f"[{element.getRoleName()}] {element.name!r}"
    if element.description:
        line += f" description={element.description!r}"
    if not states.contains(pyatspi.STATE_ENABLED):
        line += " disabled"
    value = element.queryValue() if "Value" in pyatspi.listInterfaces(element) else None
    if value is not None:
        line += f" value={value.currentValue:g} ({value.minimumValue:g}..{value.maximumValue:g})"
    for relation in element.getRelationSet():
        kind = RELATIONS.get(relation.getRelationType())
        if kind:
            target = relation.getTarget(0)
            line += f" {kind} [{target.getRoleName()}] {target.name!r}"
    extents = element.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return line + f" at {extents.x},{extents.y} {extents.width}x{extents.height}"


def print_tree(element, depth=0):
    """Prints what shows: a hidden page and what lies on it are left out."""
    print("  " * depth + describe(element))
    for child in element:
        if child is not None and child.getState().contains(pyatspi.STATE_SHOWING):
            print_tree(child, depth + 1)


def panel_names(bar):
    return [panel.name for panel in bar]


class EventLog:
    """The events whose source is a panel of the bar, as (panel index, 'panel N kind: detail')."""

    KINDS = ("object:property-change:accessible-name", "object:state-changed",
             "object:property-change:accessible-value")
    # Qt's bridge sends every change of the enabled state twice, as "enabled" and as its synonym
    # "sensitive"; the second is the same news and is not counted.
    SYNONYMS = ("object:state-changed:sensitive",)

    def __init__(self, bar):
        self.bar = bar
        self.events = []
        pyatspi.Registry.registerEventListener(self.receive, *self.KINDS)

    def receive(self, event):
        source = event.source
        if event.type in self.SYNONYMS or source is None or source.parent != self.bar:
            return
        # The news the bar tells of its panels comes from an element of its own, which the test
        # with the real screen reader checks.
        if source.getRole() == pyatspi.ROLE_NOTIFICATION:
            return
        index = source.getIndexInParent()
        kind = event.type.split(":", 1)[1]
        if kind.endswith("accessible-value"):
            detail = f"{source.queryValue().currentValue:g}"
        elif kind.startswith("state-changed"):
            detail = "on" if event.detail1 else "off"
        else:
            detail = repr(source.name)
        self.events.append((index, f"panel {index} {kind}: {detail}"))

    def take(self):
        taken, self.events = self.events, []
        for _, text in taken:
            print("  event " + text)
        return taken


def expect_one_event_each(log, panels, what):
    """Waits for an event from each of the panels, then a moment for any that should not come,
    and fails unless each of them sent at most one event of each kind and no other panel sent
    any. A lock key's panel sends two kinds, its state and its name, which says the state."""
    wait_for(f"an event from each of panels {panels} after {what}",
             lambda: set(panels) <= {index for index, _ in log.events})
    pump(0.5)
    taken = log.take()
    counts = {}
    for index, text in taken:
        kind = (index, text.split(":")[0])
        counts[kind] = counts.get(kind, 0) + 1
    if {index for index, _ in counts} != set(panels) or max(counts.values()) != 1:
        fail(f"{what}: expected one event of a kind from each of panels {panels}, got {counts}")


def main():
    demo = sys.argv[1]
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    process = subprocess.Popen([demo], env=environment)
    try:
        run(process)
    finally:
        process.terminate()
        process.wait(timeout=10)
    print("PASSED")


def run(process):
    def demo_frame():
        if process.poll() is not None:
            fail(f"the demo exited with status {process.returncode}")
        desktop = pyatspi.Registry.getDesktop(0)
        for application in desktop:
            if application is not None and application.name == os.path.basename(sys.argv[1]):
                return find(application, lambda e: e.name == WINDOW_TITLE and
                            e.getRole() == pyatspi.ROLE_FRAME)
        return None

    frame = wait_for("the demo's window on the accessibility bus", demo_frame)
    bar = wait_for("a status bar in the window",
                   lambda: find(frame, lambda e: e.getRole() == pyatspi.ROLE_STATUS_BAR))
    wait_for("the bar's panels", lambda: bar.childCount == 7)
    print("The tree read:")
    print_tree(frame)

    names = panel_names(bar)
    print(f"Panels: {names}")
    for index, text in ((0, "Dataset State: Inactive"), (1, "Record Count: Inactive"),
                        (2, "Population"), (3, "Insert off"), (4, "Caps Lock off")):
        if names[index] != text:
            fail(f"panel {index} reads {names[index]!r}, not {text!r}")
    if bar[4].getState().contains(pyatspi.STATE_ENABLED):
        fail("the CAP panel reads as enabled while Caps Lock is off")
    if bar[6].getRole() != pyatspi.ROLE_PROGRESS_BAR:
        fail(f"the last panel is a {bar[6].getRoleName()}, not a progress bar")
    capital = find(frame, lambda e: e.getRole() == pyatspi.ROLE_TEXT and e.name == "Capital")
    if capital is None:
        fail("no edit is named 'Capital' by its label")

    log = EventLog(bar)
    pump(0.5)
    log.take()

    print("Opening the dataset through the button's action:")
    button = find(frame, lambda e: e.getRole() == pyatspi.ROLE_PUSH_BUTTON and
                  e.name == "Open Dataset")
    if button is None:
        fail("no 'Open Dataset' button")
    button.queryAction().doAction(0)
    opened = ["Dataset State: Browse", "Record Count: 1 of 18", "Population: 46,044,703"]
    wait_for(f"the panels to read {opened}", lambda: panel_names(bar)[:3] == opened)
    print(f"Panels: {panel_names(bar)}")
    expect_one_event_each(log, [0, 1, 2], "opening the dataset")

    print("Caps Lock pressed with xdotool:")
    subprocess.run(["xdotool", "key", "Caps_Lock"], check=True)
    wait_for("the CAP panel to read as on",
             lambda: bar[4].name == "Caps Lock on")
    wait_for("the CAP panel to read as enabled",
             lambda: bar[4].getState().contains(pyatspi.STATE_ENABLED))
    expect_one_event_each(log, [4], "pressing Caps Lock")
    print("Caps Lock pressed again:")
    subprocess.run(["xdotool", "key", "Caps_Lock"], check=True)
    wait_for("the CAP panel to read as disabled again",
             lambda: not bar[4].getState().contains(pyatspi.STATE_ENABLED))
    expect_one_event_each(log, [4], "pressing Caps Lock again")

    print("The scroll bar moved to its end from the keyboard:")
    scroll_bar = find(frame, lambda e: e.getRole() == pyatspi.ROLE_SCROLL_BAR and
                      e.getState().contains(pyatspi.STATE_SHOWING))
    if scroll_bar is None:
        fail("no scroll bar shows")
    subprocess.run(["xdotool", "search", "--name", f"^{WINDOW_TITLE}$", "windowfocus", "--sync"],
                   check=True)
    if not scroll_bar.queryComponent().grabFocus():
        fail("the scroll bar takes no keyboard focus")
    wait_for("the scroll bar to have the focus",
             lambda: scroll_bar.getState().contains(pyatspi.STATE_FOCUSED))
    subprocess.run(["xdotool", "key", "End"], check=True)
    wait_for("the progress panel to read 100",
             lambda: bar[6].queryValue().currentValue == 100)
    expect_one_event_each(log, [6], "moving the scroll bar")


if __name__ == "__main__":
    main()
