#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
# The canaries of the Qt back end's workarounds that only the accessibility bus shows: the
# toolkit's own widgets (BareWidgets) listened to as a screen reader listens (Canaries.py), in an
# X server, D-Bus session and accessibility bus of their own. Canaries.sh BareWidgets
set -uo pipefail
. "$(dirname "$0")/../../../testing/XServer.sh"
. "$(dirname "$0")/../../../testing/AccessibilityBus.sh"
. "$(dirname "$0")/../../../testing/OwnHome.sh"
. "$(dirname "$0")/../../../testing/Needs.sh"
program=$1
needs "listening to the toolkit's widgets on the accessibility bus" Xvfb xprop xdotool \
    dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher python3:pyatspi
here=$(cd "$(dirname "$0")" && pwd)
in_own_session "$0" "$@"
work=$(mktemp -d)
trap end_session EXIT

start_x_server 640x480 || exit 1
unset QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON
start_accessibility_bus "$work/bus.log" || exit 1
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled \
    variant:boolean:true >/dev/null
"$program" >"$work/program.log" 2>&1 &
app=$!
timeout 30 xdotool search --sync --name '^Bare widgets$' >/dev/null ||
    { cat "$work/program.log"; echo "no window of the bare widgets" >&2; exit 1; }
mapfile -t expected < <(grep -E '^[a-z-]+: (yes|no)$' "$work/program.log")
status=0
timeout 60 /usr/bin/python3 -B "$here/Canaries.py" "${expected[@]}" || status=$?
[ "$status" -eq 0 ] || cat "$work/program.log" >&2
exit "$status"
