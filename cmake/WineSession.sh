#!/usr/bin/env bash
# Runs a command, such as `ctest --preset windows-i686`, inside a Wine session of its own: an X
# server (Xvfb) for the windows, a Wine server that lasts the whole command, and the prefix's
# services started once, up front. Services that a test program started would keep that test's
# output open after it ended, and would stay bound to its display. Uses WINEPREFIX if set, else a
# fresh prefix that it removes again.
set -uo pipefail
work=$(mktemp -d)
fresh=
if [ -z "${WINEPREFIX:-}" ]; then
    WINEPREFIX="$work/prefix"
    mkdir -p "$WINEPREFIX"
    fresh=1
fi
export WINEPREFIX WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
cleanup() {
    wineserver -k 2>/dev/null
    kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

wineserver -k 2>/dev/null # a session from before is bound to another display
wineserver -p >/dev/null 2>&1 </dev/null
wineboot ${fresh:+--init} >/dev/null 2>&1 </dev/null
"$@"
