#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
# Quorlex.exe under Wine as a Windows screen reader meets it, from processes of its own. First
# every control is asked for its role and name; then a listener to WinEvents, started before the
# program, reads each event's object as it arrives, as readers do, while keys alone drive a
# session: focus on each Tab, one description change with the count for each Process (after a
# key's letters changed too), the error box's text, and the focus back on Process after the box.
# Runs in a Wine session with a display (testing/WineSession.sh):
#   WineScreenReaderTest.sh Quorlex.exe ScreenReaderClient.exe
set -uo pipefail
program=$1
client=$2
[ -n "${DISPLAY:-}" ] || { echo "no display: run it inside testing/WineSession.sh" >&2; exit 1; }
wine reg add 'HKCU\Software\Wine\AppDefaults\Quorlex.exe\X11 Driver' /v Managed /t REG_SZ \
    /d Y /f >/dev/null 2>&1 </dev/null

work=$(mktemp -d)
cleanup() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
    [ -n "${listener:-}" ] && kill "$listener" 2>/dev/null && wait "$listener" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "$1" >&2
    echo "what the listener heard:" >&2
    sed 's/^/  /' "$work/events" >&2
    exit 1
}

wine "$client" --listen 300 >"$work/events" 2>"$work/listener.log" </dev/null &
listener=$!
for _ in $(seq 300); do
    grep -q '^listening' "$work/events" 2>/dev/null && break
    sleep 0.1
done
grep -q '^listening' "$work/events" || { cat "$work/listener.log" >&2; fail "the listener did not start"; }

wine "$program" >/dev/null 2>&1 &
app=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tessaloop$' | head -n 1 || true)
[ -n "$window" ] || fail "no Tessaloop window"

# Every control by its role and name.
heard=
for _ in $(seq 5); do
    heard=$(wine "$client" Tessaloop 2>/dev/null | tr -d '\r') && break
    sleep 0.2
done
[ -n "$heard" ] || fail "the program answered no screen reader's question"
status=0
while IFS= read -r expected; do
    grep -qxF "$expected" <<<"$heard" || { echo "not heard: $expected" >&2; status=1; }
done <<'HEARD'
window: Tessaloop
static text: Type your phonenumber
static text: Results
text: Type your phonenumber
push button: Process
text: Results
grouping: Keypad letters
push button: 2
text: Letters for key 1
text: Letters for key 9
text: Letters for key 0
push button: Settings
text: About Quorlex
push button: Close
graphic: Quorlex banner
HEARD
[ "$status" -eq 0 ] || fail "a control is not heard by its role and name"
echo "every control answers with its role and name"

# What the listener heard since the mark, without Wine's line ends.
mark=0
since() { tail -n +"$((mark + 1))" "$work/events" | tr -d '\r'; }
set_mark() { mark=$(wc -l <"$work/events"); }
# Waits, up to 30 s, until a line since the mark is exactly the one given.
hears() {
    local _
    for _ in $(seq 300); do
        since | grep -qxF "$1" && return 0
        sleep 0.1
    done
    fail "not heard: $1"
}
keys() {
    set_mark
    xdotool key --delay 150 "$@"
}
# Process, pressed with Space on the focused button: one description change, with the count.
process_hears() {
    keys space
    hears "description: push button: Process: $1"
    sleep 1 # a second event would be here by now
    local count
    count=$(since | grep -c '^description: ')
    [ "$count" -eq 1 ] || fail "Process raised $count description changes, not 1"
}

xdotool windowfocus --sync "$window"
hears "focus: text: Type your phonenumber"
echo "on start: the number box, by its label"
xdotool type --delay 50 23
keys Tab
hears "focus: push button: Process"
process_hears "9 lines"
echo "Process of 23: \"9 lines\", once"

keys Tab
hears "focus: text: Results"
keys Tab
hears "focus: push button: Settings"
keys space # the keypad opens
keys $(printf 'shift+Tab %.0s' $(seq 9))
hears "focus: text: Letters for key 2"
xdotool key ctrl+a
xdotool type --delay 50 xy
keys $(printf 'Tab %.0s' $(seq 9))
hears "focus: push button: Accept Settings"
keys space # accepted: key 2 is XY now
keys shift+Tab shift+Tab
hears "focus: push button: Process"
process_hears "6 lines"
echo "key 2 changed to XY, Process of 23: \"6 lines\", once"

keys shift+Tab
hears "focus: text: Type your phonenumber"
xdotool key ctrl+a
xdotool type --delay 50 7777777
keys Tab space
hears "box: Quorlex: RichEdit line insertion error."
echo "the error box: its caption and text"
keys Return
hears "focus: push button: Process"
sleep 1
if since | grep -q '^focus: window: Tessaloop$'; then
    fail "the focus went to the window itself after the box"
fi
echo "after the box: the focus is back on Process"

echo "events heard, by kind:"
since_start=$(tr -d '\r' <"$work/events" | grep -v '^listening$')
cut -d: -f1 <<<"$since_start" | sort | uniq -c | sed 's/^ */  /'
