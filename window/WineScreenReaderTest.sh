#!/usr/bin/env bash
# Quorlex.exe under Wine, asked from another process as a screen reader asks it: every control
# answers with its role and the name it has on every back end. Runs in a Wine session with a
# display (testing/WineSession.sh): WineScreenReaderTest.sh Quorlex.exe ScreenReaderClient.exe.
# Wine's 64-bit accessibility library answers no window at all, not even its own controls: the
# test says so and is skipped there.
set -uo pipefail
program=$1
client=$2
[ -n "${DISPLAY:-}" ] || { echo "no display: run it inside testing/WineSession.sh" >&2; exit 1; }

wine "$program" >/dev/null 2>&1 &
app=$!
trap 'kill "$app" 2>/dev/null; wait "$app" 2>/dev/null' EXIT
timeout 60 xdotool search --sync --onlyvisible --name '^Tessaloop$' >/dev/null ||
    { echo "no Tessaloop window" >&2; exit 1; }
heard=
for _ in $(seq 5); do
    heard=$(wine "$client" Tessaloop 2>/dev/null | tr -d '\r') && break
    sleep 0.2
done
if [ -z "$heard" ]; then
    if objdump -f "$program" 2>/dev/null | grep -q 'x86-64'; then
        echo "Wine's 64-bit accessibility library answers no window here: skipped"
        exit 77
    fi
    echo "the program answered no screen reader's question" >&2
    exit 1
fi
echo "$heard"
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
exit "$status"
