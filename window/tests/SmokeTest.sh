#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
# Starts the built program in an X server of its own, waits for its window, checks its size and
# closes it with its Close button, as a person would.
set -euo pipefail
. "$(dirname "$0")/../../testing/XServer.sh"
. "$(dirname "$0")/../../testing/OwnHome.sh"
. "$(dirname "$0")/../../testing/Needs.sh"
program=$1
needs "the program in a real X server" Xvfb xprop xdotool xwininfo dbus-run-session
# A home and a session bus of its own: without one, the program's first call on the bus would
# start a bus of the user's and note it in the user's home.
in_own_session "$0" "$@"

work=$(mktemp -d)
cleanup() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
    stop_x_server
    rm -rf "$work"
}
trap cleanup EXIT

start_x_server 1024x768 || exit 1
unset QT_QPA_PLATFORM

# The toolkit's own options must change nothing: the program takes no command line.
"$program" -qwindowtitle Wrong -qwindowgeometry 100x100+0+0 >"$work/program.log" 2>&1 &
app=$!
window=$(timeout 30 xdotool search --sync --name '^Tessaloop$' | head -n 1 || true)
[ -n "$window" ] || { cat "$work/program.log"; echo "no Tessaloop window" >&2; exit 1; }

size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
if [ "$size" != "310x619" ]; then
    echo "window is $size, not 310x619 (outer width 321)" >&2
    exit 1
fi

# Close sits at 184, 96 and measures 121 by 25.
xdotool mousemove --window "$window" 244 108 click 1
for _ in $(seq 100); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$app" 2>/dev/null; then
    echo "the program did not end after Close" >&2
    exit 1
fi
status=0
wait "$app" || status=$?
app=
cat "$work/program.log"
[ "$status" -eq 0 ] || { echo "the program ended with status $status" >&2; exit 1; }
echo "Tessaloop window was $size and closed cleanly"
