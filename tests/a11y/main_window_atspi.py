#!/usr/bin/python3
"""Reads the main window the way a screen reader does: through AT-SPI on the accessibility bus.

Started by run_atspi.sh inside a private X server and D-Bus session, with Kelvantrix running.
Exits 0 when every check holds, 1 with the failures listed otherwise.
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# Picture buttons: accessible name, description (the tooltip), available on an empty setup.
BUTTONS = [
    ("New setup", "Create a new setup...", True),
    ("Open setup", "Open an existing setup...", True),
    ("Save setup", "Save the current setup or save as if not saved before...", True),
    ("Save as...", "Save the current setup as...", True),
    ("Add folder", "Add a configuration folder...", True),
    ("Remove folder", "Remove selected configuration folder...", False),
    ("Update", "Update autoexec.cfg in setup folders...", False),
    ("Print", "Print the current setup...", True),
    ("Add item", "Add configuration item... (Keypad + or Insert)", True),
    ("Remove item", "Remove configuration item! (Keypad − or Delete)", False),
    ("Edit item", "Edit the currently selected configuration item...", False),
    ("Export", "Export items to a Quake .cfg file...", False),
    ("Import", "Import settings from a Quake .cfg file...", True),
    ("Help", "Show online help...", True),
    ("About", "", True),
    ("Options", "Program and setup options...", True),
]
LISTS = [("Items", "tree table"), ("Configuration folders", "list")]
# The setups the empty item list offers (run_atspi.sh stores them): accessible name, description.
RECENT = [("Open duel.kx", "/srv/setups/duel.kx"), ("Open ctf.kx", "/srv/setups/ctf.kx")]


def find_application(timeout):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            child = desktop.get_child_at_index(i)
            if child is not None and child.get_name() == "Kelvantrix":
                if child.get_child_count() > 0:
                    return child
        time.sleep(0.25)
    return None


def descendants(node, depth=0):
    yield node
    if depth > 6:
        return
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from descendants(child, depth + 1)


def main():
    app = find_application(20)
    if app is None:
        print("Kelvantrix did not appear on the accessibility bus")
        return 1
    # Availability follows the lists on a 100 ms timer: give it a few ticks.
    time.sleep(0.5)
    nodes = list(descendants(app))
    failures = []
    buttons = {}
    for node in nodes:
        if node.get_role() == Atspi.Role.PUSH_BUTTON:
            buttons.setdefault(node.get_name(), node)
    for name, description, available in BUTTONS:
        node = buttons.get(name)
        if node is None:
            failures.append(f"no push button named {name!r} (push buttons seen: {sorted(buttons)})")
            continue
        if node.get_description() != description:
            failures.append(f"{name!r}: description {node.get_description()!r}, expected {description!r}")
        states = node.get_state_set()
        enabled = states.contains(Atspi.StateType.ENABLED) and states.contains(Atspi.StateType.SENSITIVE)
        if enabled != available:
            failures.append(f"{name!r}: available {enabled}, expected {available}")
        actions = node.get_action_iface()
        if actions is None or actions.get_n_actions() < 1:
            failures.append(f"{name!r}: no action to press it")
    for name, description in RECENT:
        node = buttons.get(name)
        if node is None:
            failures.append(f"no recent setup named {name!r} (push buttons seen: {sorted(buttons)})")
            continue
        if node.get_description() != description:
            failures.append(f"{name!r}: description {node.get_description()!r}, expected {description!r}")
        states = node.get_state_set()
        if not states.contains(Atspi.StateType.FOCUSABLE):
            failures.append(f"{name!r}: not focusable")
        actions = node.get_action_iface()
        if actions is None or actions.get_n_actions() < 1:
            failures.append(f"{name!r}: no action to press it")
    named = {node.get_name(): node.get_role_name() for node in nodes}
    for name, role in LISTS:
        if name not in named:
            failures.append(f"no list named {name!r}")
        elif named[name] not in (role, "table", "tree", "list box", "list"):
            failures.append(f"{name!r}: role {named[name]!r}")
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(failures)} failures"
          if failures else f"all {len(BUTTONS) + len(LISTS) + len(RECENT)} controls named, with role and state")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
