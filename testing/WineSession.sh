#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
# Runs a command, such as `ctest --preset windows-i686`, inside a Wine session of its own: an X
# server (Xvfb) for the windows, a Wine server that lasts the whole command, and the prefix's
# services started once, up front. Services that a test program started would keep that test's
# output open after it ended, and would stay bound to its display. Uses QUORLEX_WINEPREFIX if set
# (to keep one prefix for several sessions on purpose), else a fresh prefix that it removes
# again; never WINEPREFIX, which may name a developer's own prefix, whose programs this session
# would end and whose registry it would change.
set -uo pipefail
. "$(dirname "$0")/XServer.sh"
. "$(dirname "$0")/OwnHome.sh"
in_own_session "$0" "$@" # the programs on its display get a home and a session bus of its own
work=$(mktemp -d)
fresh=
WINEPREFIX=${QUORLEX_WINEPREFIX:-}
if [ -z "$WINEPREFIX" ]; then
    WINEPREFIX="$work/prefix"
    mkdir -p "$WINEPREFIX"
    fresh=1
fi
export WINEPREFIX WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}

cleanup() {
    wineserver -k 2>/dev/null
    stop_x_server
    rm -rf "$work"
}
trap cleanup EXIT
start_x_server 2560x1600 || exit 1 # room for the window at 200 %

wineserver -k 2>/dev/null # a session from before is bound to another display
wineserver -p >/dev/null 2>&1 </dev/null
wineboot ${fresh:+--init} >/dev/null 2>&1 </dev/null
# No window manager runs here: windows that Wine leaves to one would wait for it on every hide,
# two seconds each, so Wine manages them itself.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1 </dev/null
"$@"
