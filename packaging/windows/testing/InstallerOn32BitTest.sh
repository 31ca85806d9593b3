#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
# The 64-bit installer on 32-bit Windows (a 32-bit Wine prefix of the test's own, with the
# display of testing/WineSession.sh): it refuses, says why, and installs nothing.
#   InstallerOn32BitTest.sh INSTALLER
set -uo pipefail
installer=$1
[ -n "${DISPLAY:-}" ] || { echo "run it inside testing/WineSession.sh" >&2; exit 1; }
work=$(mktemp -d)
export WINEPREFIX="$work/prefix" WINEARCH=win32
cleanup() {
    wineserver -k 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
wineboot --init >/dev/null 2>&1 </dev/null || { echo "no 32-bit Wine prefix could be made" >&2; exit 1; }
status=0
timeout 120 wine "$installer" /S </dev/null >/dev/null 2>&1 || status=$?
if [ "$status" -eq 0 ]; then
    echo "the 64-bit installer said it installed on 32-bit Windows" >&2
    exit 1
fi
if [ -e "$WINEPREFIX/drive_c/Program Files/Quorlex" ]; then
    echo "the 64-bit installer refused, but left $(ls -A "$WINEPREFIX/drive_c/Program Files/Quorlex")" >&2
    exit 1
fi
echo "the 64-bit installer on 32-bit Windows: refused (status $status), nothing installed"
