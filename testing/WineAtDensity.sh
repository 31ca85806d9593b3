#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine as on a screen of DPI dots per inch: WineAtDensity.sh DPI
# PROGRAM [ARGUMENTS...], inside testing/WineSession.sh. The program gets a Wine session of its
# own at that density, on a copy of the session's prefix with a Wine server of its own: a Wine
# server reads the density when it starts (Wine 10 gives a changed one to new windows only after
# a restart), and the session's own is left as it was. QUORLEX_EXPECTED_DPI tells the program
# what it should find.
set -uo pipefail
dpi=$1
shift
work=$(mktemp -d)
cleanup() {
    WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null
    WINEPREFIX="$work/prefix" wineserver -w 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
cp -a "${WINEPREFIX:?this runs in a Wine session}" "$work/prefix"
export WINEPREFIX="$work/prefix"
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
    >/dev/null 2>&1 </dev/null
wineserver -k # its next start reads the density
wineserver -w
QUORLEX_EXPECTED_DPI=$dpi wine "$@"
