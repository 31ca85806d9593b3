#!/usr/bin/env bash
# A blind user's session with a real screen reader: Quorlex starts first, with accessibility off,
# then Orca, and the keyboard alone does the rest. What Orca says is read from its debug log as
# it goes (speech goes to a silent sink) and kept in TRANSCRIPT; every outcome must be in it.
#   OrcaTest.sh PROGRAM TRANSCRIPT
# Starts and stops its own D-Bus session, accessibility bus, X server, speech server and Orca.
set -uo pipefail
program=$1
transcript=$2
if [ -z "${QUORLEX_IN_SESSION:-}" ]; then
    QUORLEX_IN_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
. "$(dirname "$0")/../testing/XServer.sh"
. "$(dirname "$0")/../testing/AccessibilityBus.sh"
command -v orca >/dev/null || { echo "orca is not installed" >&2; exit 1; }

work=$(mktemp -d)
cleanup() {
    [ -n "${reader:-}" ] && pkill -KILL -P "$reader" 2>/dev/null
    [ -n "${reader:-}" ] && kill "$reader" 2>/dev/null
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null
    pkill -x speech-dispatcher 2>/dev/null
    [ -n "${bus:-}" ] && kill "$bus" 2>/dev/null
    stop_x_server
    rm -rf "$work"
}
trap cleanup EXIT
start_x_server 1024x768 || exit 1
unset QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON
# A home of its own: Orca's settings, and speech to a silent sink that never waits for a device.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR" "$work/orca"
chmod 700 "$XDG_RUNTIME_DIR"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "libao"
DefaultModule espeak-ng
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
CONF
echo default_driver=null >"$HOME/.libao"

# The session's accessibility bus, turned off, as on a desktop where no reader runs yet.
start_accessibility_bus "$work/bus.log" || exit 1

"$program" >"$work/program.log" 2>&1 &
app=$!
window=$(timeout 30 xdotool search --sync --name '^Tessaloop$' | head -n 1)
[ -n "$window" ] || { cat "$work/program.log" >&2; echo "no Tessaloop window" >&2; exit 1; }
sleep 1

# Orca writes its log line by line only to a terminal; `script` gives it one, and keeps the log.
script -q -f -e -c "orca --replace -u '$work/orca' --debug-file=/dev/stdout" "$work/orca.log" \
    >/dev/null 2>&1 </dev/null &
reader=$!
said() {
    tr -d '\r' <"$work/orca.log" | grep -a 'SPEECH OUTPUT:' |
        sed -e "s/^.*SPEECH OUTPUT: '//" -e "s/' *{'established.*$//"
}
settle() { # until Orca has had its say: its log stands still for a second and a half
    local size=-1 still=0
    for _ in $(seq 150); do
        local now
        now=$(stat -c %s "$work/orca.log" 2>/dev/null || echo 0)
        if [ "$now" = "$size" ]; then
            still=$((still + 1))
            [ "$still" -ge 15 ] && return 0
        else
            still=0
            size=$now
        fi
        sleep 0.1
    done
}
press() { # keys, as a person presses them, one after another, each heard out
    local key
    for key in "$@"; do
        xdotool key "$key"
        settle
    done
}
for _ in $(seq 300); do # Orca starts and listens
    said | grep -qF 'Screen reader on.' && break
    sleep 0.1
done
settle
xdotool windowfocus --sync "$window"
settle
press 2                    # the number box
press Tab                  # Process
press space                # what Process of 2 came to: 3 lines
press shift+Tab            # back in the number box: its text, read once
press ctrl+a BackSpace
press Tab Return           # Enter presses Process: no lines
press Tab Tab              # Settings
press Return               # the keypad opens: Accept Settings
press shift+Tab shift+Tab  # key 9's letter box
press KP_Enter             # where am I
press Tab Tab Return       # the keypad closes: Settings
press shift+Tab shift+Tab shift+Tab ctrl+a
xdotool type --delay 150 9999999 # lines beyond the view's room
settle
press Tab space            # Process: the error box
press Return               # dismissed
said >"$transcript"
cp "$work/orca.log" "$transcript.log" # Orca's whole account, for when something was not heard
echo "Orca said:"
sed 's/^/  /' "$transcript"

status=0
expect() { # [-x] what must be heard (-x: as a whole line), in the order of the session; why
    local whole=
    [ "$1" = -x ] && { whole=-x; shift; }
    local from=$cursor
    cursor=$(tail -n "+$from" "$transcript" | grep -nF $whole -m 1 -- "$1" | cut -d: -f1)
    if [ -z "$cursor" ]; then
        echo "not heard: \"$1\" ($2)" >&2
        status=1
        cursor=$from
    else
        cursor=$((from + cursor))
    fi
}
cursor=1
expect 'Type your phonenumber text' 'the number box by its label, though Orca started late'
expect 'Process push button' 'the focused button'
expect '3 lines' 'what Process of 2 came to'
expect 'Type your phonenumber text' 'back in the number box'
expect '2 selected.' 'its text, whole and selected'
expect 'No lines' 'Enter on Process with no number'
expect 'Accept Settings' 'Settings opened'
expect 'Letters for key 9 text' 'a letter box by its key'
expect 'WXYZ' "key 9's letters"
expect 'Letters for key 9 text' 'where am I: the box'
expect 'WXYZ' 'where am I: its letters'
expect -x 'Settings' 'Settings accepted'
expect 'RichEdit line insertion error.' 'the error box, by its text'
# Each box is read once, whole: between two keys, a box's name comes with one reading of its
# selected text (Orca speaks capitals in a voice of their own, so "WXYZ" may stand apart from
# "selected"), and no reading of its letters is cut short.
if ! awk '/ $/ { boxes = 0; readings = 0; next } # a key, echoed
          /^(Letters for key [0-9]|Type your phonenumber) text\.$/ { boxes++ }
          /selected\.?$/ && !/Selection/ { readings++ }
          boxes && readings > boxes { bad = 1; print "read twice: " $0 > "/dev/stderr" }
          END { exit bad }' "$transcript"; then
    status=1
fi
if grep 'WXY' "$transcript" | grep -v 'WXYZ' >&2; then
    echo "key 9's letters were read cut short" >&2
    status=1
fi
exit "$status"
