#!/usr/bin/env bash
# Runs a Windows program under Wine as on a screen of DPI dots per inch: WineAtDensity.sh DPI
# PROGRAM [ARGUMENTS...], inside testing/WineSession.sh. The session's density is back at 96
# afterwards; QUORLEX_EXPECTED_DPI tells the program what it should find.
set -uo pipefail
dpi=$1
shift
density() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
        >/dev/null 2>&1 </dev/null
}
density "$dpi"
trap 'density 96' EXIT
QUORLEX_EXPECTED_DPI=$dpi wine "$@"
