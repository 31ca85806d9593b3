#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
# Under a real window manager (openbox), at twice the scale on a 1920x1080 screen, the whole
# window frame, title bar included, lies inside the screen, as it does at the usual scale.
set -euo pipefail
. "$(dirname "$0")/../../testing/XServer.sh"
. "$(dirname "$0")/../../testing/OwnHome.sh"
. "$(dirname "$0")/../../testing/Needs.sh"
program=$1
needs "the program under a window manager" Xvfb xprop xdotool xwininfo openbox dbus-run-session
in_own_session "$0" "$@" # a home and a session bus of its own, for the reason SmokeTest.sh gives

work=$(mktemp -d)
own_home "$work" # openbox keeps its log and sessions there
cleanup() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
    [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null || true
    stop_x_server
    rm -rf "$work"
}
trap cleanup EXIT

start_x_server 1920x1080 || exit 1
unset QT_QPA_PLATFORM

openbox --config-file /dev/null >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    { cat "$work/openbox.log" >&2; echo "openbox did not start" >&2; exit 1; }

for scale in 1 2; do
    QT_SCALE_FACTOR=$scale "$program" >"$work/program.log" 2>&1 &
    app=$!
    window=$(timeout 30 xdotool search --sync --name '^Tessaloop$' | head -n 1 || true)
    [ -n "$window" ] ||
        { cat "$work/program.log" >&2; echo "scale $scale: no Tessaloop window" >&2; exit 1; }
    # The frame extents arrive once the window manager has framed the window.
    extents=
    for _ in $(seq 100); do
        extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | grep -o '[0-9].*' || true)
        [ -n "$extents" ] && break
        sleep 0.1
    done
    [ -n "$extents" ] || { echo "scale $scale: the window manager framed no window" >&2; exit 1; }
    sleep 0.3
    IFS=', ' read -r left _ top _ <<<"$extents"
    x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print $4}')
    y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ {print $4}')
    frame_x=$((x - left))
    frame_y=$((y - top))
    echo "scale $scale: client at $x,$y, frame extents $extents, frame at $frame_x,$frame_y"
    if [ "$frame_x" -lt 0 ] || [ "$frame_y" -lt 0 ]; then
        echo "scale $scale: the frame starts outside the screen" >&2
        exit 1
    fi
    # Task bars name the program, not the window's caption.
    xprop -id "$window" _NET_WM_ICON_NAME | grep -q '= "Quorlex"' ||
        { echo "scale $scale: the icon text is not Quorlex" >&2; exit 1; }
    xprop -id "$window" WM_CLASS | grep -q '"Quorlex"$' ||
        { echo "scale $scale: the window class is not Quorlex" >&2; exit 1; }
    kill "$app"
    wait "$app" 2>/dev/null || true
    app=
done
