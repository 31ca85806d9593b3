#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
"""Reads Quorlex's accessible tree over AT-SPI, as a screen reader does, and presses keys as a
keyboard user would. Run by ScreenReaderTest.sh, inside a D-Bus session and an X server of its own."""

import os
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "testing"))
from ScreenReader import application, check, finish, focus_window, key, listen  # noqa: E402


def nodes(node):
    yield node
    for child in node:
        if child is not None:
            yield from nodes(child)


def states(node):
    return node.getState().getStates()


def showing(node):
    return pyatspi.STATE_SHOWING in states(node)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def inside(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return x >= ox and y >= oy and x + w <= ox + ow and y + h <= oy + oh


# Roles are asked for as roles: the names libatspi gives them change between its versions
# ("push button" became "button").
def named(root, role, name):
    found = [n for n in nodes(root) if n.getRole() == role and n.name == name]
    check(len(found) == 1, f'one {role} named "{name}" (found {len(found)})')
    return found[0] if found else None


def focused(root):
    for node in nodes(root):
        if pyatspi.STATE_FOCUSED in states(node):
            return node
    return None


def eventually(condition, timeout=5):
    """The bus reports changes a moment after the program makes them."""
    end = time.time() + timeout
    while time.time() < end:
        result = condition()
        if result:
            return result
        time.sleep(0.05)
    return condition()


def tab_from(root, before):
    key("Tab")
    return eventually(lambda: (lambda n: n if n is not None and n != before else None)(focused(root)))


focus_window("Tessaloop")
time.sleep(0.3)
app = application("Quorlex")
window = next(iter(app))
check(window.getRole() == pyatspi.ROLE_FRAME and window.name == "Tessaloop",
      f'the window is a frame named "Tessaloop" ({window.getRoleName()} "{window.name}")')

number = named(window, pyatspi.ROLE_TEXT, "Type your phonenumber")
results = named(window, pyatspi.ROLE_TEXT, "Results")
about = named(window, pyatspi.ROLE_TEXT, "About Quorlex")
panel = named(window, pyatspi.ROLE_PANEL, "Keypad letters")
boxes = [named(window, pyatspi.ROLE_TEXT, f"Letters for key {k}") for k in (1, 2, 3, 4, 5, 6, 7, 8, 9, 0)]
named(window, pyatspi.ROLE_PUSH_BUTTON, "Process")
named(window, pyatspi.ROLE_PUSH_BUTTON, "Settings")
check(not any(n.getRole() == pyatspi.ROLE_FRAME for n in nodes(window) if n != window),
      "no frame inside the window")

# Compact: nothing outside the window is exposed as showing, and Tab stays inside it.
frame = extents(window)
outside = [f"{n.getRoleName()} \"{n.name}\"" for n in nodes(window)
           if showing(n) and n != window and not inside(extents(n), frame)]
check(not outside, f"compact: nothing showing lies outside the window {outside}")
check(panel is not None and not showing(panel), "compact: the keypad panel is not showing")
check(about is not None and not showing(about), "compact: the about text is not showing")

visited = []
node = eventually(lambda: focused(window))
for _ in range(5):
    node = tab_from(window, node)
    visited.append(node.name if node is not None else None)
    check(node is not None and showing(node) and inside(extents(node), frame),
          f'compact: Tab reaches "{visited[-1]}", showing and inside the window')
check(visited == ["Process", "Results", "Settings", "Close", "Type your phonenumber"],
      f"compact: Tab order {visited}")

# Open the panel with the keyboard, as a keyboard user does: Tab to Settings, press Space.
for _ in range(3):
    node = tab_from(window, node)
check(node is not None and node.name == "Settings", "Settings has the focus")
key("space")
check(panel is not None and eventually(lambda: showing(panel)),
      "expanded: the keypad panel is showing")
check(all(b is not None and showing(b) for b in boxes), "expanded: every letter box is showing")
key2 = boxes[1].queryText()
check(key2.getText(0, -1) == "ABC", f'the box for key 2 reads "{key2.getText(0, -1)}"')

# Tab between letter boxes: each box's whole text is selected, and a reader learns it with the
# focus. A selection event sent before the focus is read as well, and one on the way out is read
# as "unselected".
heard = []


def hear(event):
    if event.type == "object:state-changed:focused" and not event.detail1:
        return  # the box left behind
    heard.append((event.type, event.source.name if event.source is not None else None))


kinds = ["object:text-selection-changed", "object:text-caret-moved", "object:state-changed:focused"]
pyatspi.Registry.registerEventListener(hear, *kinds)
listen(lambda: False, 1)  # the program learns what is listened to
for name in ("Letters for key 0", "Letters for key 9"):
    heard.clear()
    key("shift+Tab")
    listen(lambda: ("object:state-changed:focused", name) in heard)
    listen(lambda: False, 0.3)  # and anything sent just after it
    node = focused(window)
    check(node is not None and node.name == name, f'shift+Tab reaches "{name}"')
    check(heard == [("object:state-changed:focused", name)],
          f'"{name}" is heard by its focus alone, its selection with it ({heard})')
    if node is not None:
        text = node.queryText()
        check(text.getNSelections() == 1 and text.getSelection(0) == (0, text.characterCount),
              f'"{name}": the whole text is selected')
pyatspi.Registry.deregisterEventListener(hear, *kinds)

finish("what a screen reader hears holds")
