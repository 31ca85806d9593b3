# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
"""What the screen-reader tests share, listening on AT-SPI as a screen reader does: checks that
are counted, an application found on the bus, keys pressed as a keyboard user presses them, and
the bus's events handed on until a condition holds."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def finish(holds):
    if failures:
        sys.exit(f"{len(failures)} checks failed")
    print(holds)


def application(name, timeout=20):
    end = time.time() + timeout
    while time.time() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.2)
    sys.exit(f"no accessible application named {name}")


def focus_window(caption):
    """Keys go to the window with the focus; with no window manager, give it the focus as one
    would."""
    subprocess.run(["xdotool", "search", "--name", f"^{caption}$", "windowfocus", "--sync"],
                   check=True)


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def listen(until, timeout=5):
    """Hands the bus's events to the registered listeners until the condition holds."""
    end = time.time() + timeout
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        time.sleep(0.02)
    return False
