#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
"""Listens to the toolkit's own widgets (BareWidgets) as a screen reader does, and holds the
toolkit in use to what forms/qt/Workarounds.h expects of it: each fault that a workaround of the
Qt back end mends is there exactly where its range says. The day an upgrade mends one, its check
fails: end the fault's range there. Run by Canaries.sh, with BareWidgets' own lines
("fault: yes|no") as arguments."""

import os
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "testing"))
from ScreenReader import application, check, finish, focus_window, key, listen  # noqa: E402

expected = dict(line.split(": ") for line in sys.argv[1:])
heard = []


def hear(event):
    if event.type == "object:state-changed:focused" and not event.detail1:
        return  # the control left behind
    source = event.source.name if event.source is not None else None
    heard.append((event.type, source, event.any_data))


def index(kind, source):
    return next((i for i, (k, s, _) in enumerate(heard) if k == kind and s == source), None)


application("BareWidgets")
focus_window("Bare widgets")
kinds = ["object:text-selection-changed", "object:state-changed:focused",
         "object:property-change:accessible-description"]
pyatspi.Registry.registerEventListener(hear, *kinds)
listen(lambda: False, 1)  # the program learns what is listened to

# TSelectionWithFocus: Tab selects the box's whole text, and the toolkit tells of the selection
# before the focus.
key("Tab")
listen(lambda: index("object:state-changed:focused", "Box") is not None)
listen(lambda: False, 0.3)
focus = index("object:state-changed:focused", "Box")
selection = index("object:text-selection-changed", "Box")
check(focus is not None, "Tab reaches the box")
check(focus is not None and (selection is not None and selection < focus) ==
      (expected["selection-before-focus"] == "yes"),
      "the toolkit tells of a box's selection before its focus where SelectionBeforeFocus's "
      f"range says ({expected['selection-before-focus']}): {heard}")

# TellChange: a changed description is sent as the object
# itself, not as its new value.
heard.clear()
key("Tab")
listen(lambda: index("object:state-changed:focused", "Describe") is not None)
key("space")
listen(lambda: index("object:property-change:accessible-description", "Describe") is not None)
changed = index("object:property-change:accessible-description", "Describe")
check(changed is not None, "the button's new description is told")
if changed is not None:
    value = heard[changed][2]
    check((not isinstance(value, str)) == (expected["changed-text-sent-as-object"] == "yes"),
          "the toolkit sends the object where the new description belongs where "
          "ChangedTextSentAsObject's range says "
          f"({expected['changed-text-sent-as-object']}): {value!r}")
pyatspi.Registry.deregisterEventListener(hear, *kinds)

finish("the toolkit has each fault its workarounds mend where their ranges say")
