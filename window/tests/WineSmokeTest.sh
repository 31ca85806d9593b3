#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
# Quorlex.exe under Wine, driven as a person drives it: type a number, press Process, see the
# error box when the view is full, read the lines back, change a key's letters, close. Runs in a
# Wine session with a display (testing/WineSession.sh): WineSmokeTest.sh Quorlex.exe Unit1.ui.
# Windows are found by their names, and controls by theirs in the form description, clicked at
# the middle of where it puts them. The window is left to a window manager as on a desktop; none
# runs, so Wine draws no frame, and the window's client area is the X window.
set -euo pipefail
program=$1
form=$2
[ -n "${DISPLAY:-}" ] || { echo "no display: run it inside testing/WineSession.sh" >&2; exit 1; }
wine reg add 'HKCU\Software\Wine\AppDefaults\Quorlex.exe\X11 Driver' /v Managed /t REG_SZ \
    /d Y /f >/dev/null 2>&1 </dev/null

work=$(mktemp -d)
cleanup() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "$1" >&2
    # Kept beside the test's other output, in the folder it runs in (the build's).
    import -window root "$PWD/quorlex-wine-failure.png" 2>/dev/null &&
        echo "the screen: $PWD/quorlex-wine-failure.png" >&2
    exit 1
}
# The middle of a control, in the window's client area, as the form description places it (read
# as the Windows build reads it).
middle() {
    python3 -B - "$form" "$1" "$(dirname "$0")/../../forms/win32" <<'PYTHON'
import sys
sys.path.insert(0, sys.argv[3])
import form_table
rows = form_table.read_form(sys.argv[1])[3]
for row in rows:
    if row["name"] == sys.argv[2]:
        x, y, parent = row["x"] + row["w"] // 2, row["y"] + row["h"] // 2, row["parent"]
        while parent >= 0:
            x, y, parent = x + rows[parent]["x"], y + rows[parent]["y"], rows[parent]["parent"]
        print(x, y)
        sys.exit(0)
sys.exit("no control named " + sys.argv[2])
PYTHON
}
click() {
    local at
    at=$(middle "$1")
    xdotool mousemove --window "$window" ${at% *} ${at#* } click 1
    sleep 0.5
}
# Replaces the focused box's text by typing, as a person would.
retype() {
    xdotool key End shift+Home BackSpace
    [ -z "$1" ] || xdotool type --delay 30 "$1"
    sleep 0.2
}
# What Memo1 holds, one line per line. Wine's clipboard ends the text with a NUL, and its 64-bit
# build now and then with a stray character or two after the last line: the checks read each
# line only as far as the program's lines reach.
results() {
    click Memo1
    xdotool key ctrl+a ctrl+c
    sleep 0.5
    xclip -o -selection clipboard 2>/dev/null </dev/null | tr -d '\r\000'
    echo
}

wine "$program" >"$work/program.log" 2>&1 &
app=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tessaloop$' | head -n 1 || true)
[ -n "$window" ] || fail "no Tessaloop window"
xdotool windowfocus --sync "$window"
sleep 0.5
# The program's task-bar entry, an empty window under the application's title: no box.
entry=$(xdotool search --onlyvisible --name '^Quorlex$' | tr '\n' ' ' || true)
[ -n "$entry" ] || fail "no task-bar window titled Quorlex"
boxes() { # the visible windows captioned Quorlex, less the entry
    xdotool search --onlyvisible --name '^Quorlex$' 2>/dev/null | grep -vxF -f <(tr ' ' '\n' <<<"$entry" | grep .)
}

# Process 7777777: the view fills up, the error box tells so, the lines before it stay.
xdotool type --delay 30 7777777
click Button1
box=
for _ in $(seq 300); do
    box=$(boxes | head -n 1) && break
    sleep 0.1
done
[ -n "$box" ] || fail "no error box captioned Quorlex"
xdotool windowfocus --sync "$box"
xdotool key Return
for _ in $(seq 50); do
    boxes >/dev/null || break
    sleep 0.1
done
boxes >/dev/null && fail "the error box stayed up"
xdotool windowfocus --sync "$window"
results >"$work/lines"
lines=$(grep -ac . "$work/lines" || true)
[ "$lines" -eq 8192 ] || fail "the view holds $lines lines, not 8192"
[ "$(head -n 1 "$work/lines")" = PPPPPPP ] || fail "the first line is not PPPPPPP"
[ "$(grep -a . "$work/lines" | tail -n 1 | cut -c1-7)" = QSSSSSS ] || fail "the last line is not QSSSSSS"
echo "7777777: the error box, and 8192 lines from PPPPPPP to QSSSSSS"

# Settings: key 2 takes xyz, stored in capitals; Process of 2 then spells X, Y, Z.
click Button12
click Edit3 # key 2's letter box, on the panel
retype xyz
click Button12
click Edit1
retype 2
click Button1
spelt=
for _ in $(seq 10); do
    spelt=$(results | grep -a . | cut -c1 | tr '\n' ' ')
    [ "$spelt" = "X Y Z " ] && break
    sleep 0.5
done
[ "$spelt" = "X Y Z " ] || fail "key 2 spells \"$spelt\", not X, Y, Z"
echo "settings: key 2 now spells X, Y, Z"

click Button13
for _ in $(seq 100); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$app" 2>/dev/null && fail "the program did not end after Close"
status=0
wait "$app" || status=$?
app=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "closed with status 0"
