#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
# Without a display, or the toolkit's plugin for it, the program names the cause in one line and
# exits with status 1, leaving no core.
# A Windows program runs under Wine (in testing/WineSession.sh), where no window can be made
# without a display.
set -uo pipefail
program=("$1")
[[ $1 == *.exe ]] && program=(wine "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
ulimit -c 0

check() { # what the environment lacks, expected words, then the environment
    local name=$1 words=$2 status
    shift 2
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$@" "${program[@]}" >out.txt 2>err.txt
    status=$?
    # The program's own line, "Quorlex: ...". Under Wine, lines of Wine's own may stand beside
    # it (Wine 10 says where its runtime folder is, for a bare program too); natively the program
    # writes the whole stream, and that one line is all it may hold.
    local own others
    own=$(grep -c '^Quorlex: ' err.txt)
    others=$(grep -vc '^Quorlex: ' err.txt)
    [ "${program[0]}" = wine ] && others=0
    if [ "$status" -ne 1 ] || [ "$own" -ne 1 ] || [ "$others" -ne 0 ] ||
        ! grep '^Quorlex: ' err.txt | grep -q "$words"; then
        echo "$name: status $status, standard error:" >&2
        cat err.txt >&2
        exit 1
    fi
    echo "$name: $(grep '^Quorlex: ' err.txt)"
}

if [ "${program[0]}" = wine ]; then
    # In a Wine server of its own, on a linked copy of the session's prefix: run in the session's
    # server on a loaded machine, a program that could reach no display left that server unable
    # to make a window for any test after it.
    cp -al "${WINEPREFIX:?this test runs in a Wine session}" "$work/prefix"
    check "no DISPLAY" "Quorlex: cannot create the window" -u DISPLAY WINEPREFIX="$work/prefix"
    WINEPREFIX="$work/prefix" wineserver -k
    WINEPREFIX="$work/prefix" wineserver -w
    exit 0
fi
check "no DISPLAY" "DISPLAY is not set" -u DISPLAY
# A display in a folder of the test's own, which no server on the machine can answer for (a
# display number such as :97 may be served by someone else's).
nobody="$work/no-server:0"
check "a display nobody serves" "cannot open display \"$nobody\"" DISPLAY="$nobody"
check "no platform plugin of that name" 'platform plugin "nosuch", which is not installed' \
    QT_QPA_PLATFORM=nosuch DISPLAY="$nobody"
