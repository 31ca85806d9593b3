#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
# Starts a D-Bus session with the accessibility bus, an X server and the program, then, once the
# program runs, turns accessibility on and reads the program's accessible tree as a screen reader
# started after it does (ScreenReaderTest.py).
set -euo pipefail
. "$(dirname "$0")/../../testing/XServer.sh"
. "$(dirname "$0")/../../testing/AccessibilityBus.sh"
. "$(dirname "$0")/../../testing/OwnHome.sh"
. "$(dirname "$0")/../../testing/Needs.sh"
program=$1
needs "reading the program over the accessibility bus" Xvfb xprop xdotool dbus-run-session \
    dbus-send /usr/libexec/at-spi-bus-launcher python3:pyatspi
here=$(cd "$(dirname "$0")" && pwd)
in_own_session "$0" "$@"
work=$(mktemp -d)
trap end_session EXIT

start_x_server 1024x768 || exit 1
unset QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON

# The session's accessibility bus runs from the start, turned off, as on a desktop; the program
# starts first, and the screen reader after it, turning accessibility on as it starts.
start_accessibility_bus "$work/bus.log" || exit 1

"$program" >"$work/program.log" 2>&1 &
app=$!
timeout 30 xdotool search --sync --name '^Tessaloop$' >/dev/null ||
    { cat "$work/program.log"; echo "no Tessaloop window" >&2; exit 1; }
sleep 1 # the program has settled without a reader
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled \
    variant:boolean:true >/dev/null
status=0
timeout 120 /usr/bin/python3 -B "$here/ScreenReaderTest.py" || status=$?
[ "$status" -eq 0 ] || cat "$work/program.log" >&2
exit "$status"
