#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
# A blind user's session with a real screen reader: Quorlex starts first, with accessibility off,
# then Orca, and the keyboard alone does the rest. What Orca says is read from its debug log as
# it goes (speech goes to a silent sink) and kept in TRANSCRIPT; every outcome must be in it.
#   OrcaTest.sh PROGRAM TRANSCRIPT
# Starts and stops its own D-Bus session, accessibility bus, X server, speech server and Orca,
# in a process namespace of its own: Orca will not start beside another Orca of the same user,
# and its --replace would kill every other one on the machine. A stand-in for someone else's
# Orca runs outside the namespace meanwhile, and must still run when the session ends.
set -uo pipefail
program=$1
transcript=$2
. "$(dirname "$0")/../../testing/OwnHome.sh"
. "$(dirname "$0")/../../testing/Needs.sh"
if [ -z "${QUORLEX_IN_SESSION:-}" ]; then
    needs "a session with Orca" Xvfb xprop xdotool dbus-run-session dbus-send \
        /usr/libexec/at-spi-bus-launcher orca speech-dispatcher script unshare
    # The window's workarounds were checked with these versions of Orca; on another, the session
    # below may not hold, and CI must check it.
    workarounds="$(dirname "$0")/../../forms/qt/Workarounds.h"
    checked=$(sed -n 's/^inline constexpr std::array CheckedOrcaMajor{\([0-9, ]*\)};$/\1/p' \
        "$workarounds" | tr -d ' ' | tr , ' ')
    # "43.1", or "Orca version 48.1, AT-SPI2 version: 2.56.2"
    running=$(orca --version | grep -oE '[0-9]+\.[0-9.]+' | head -n 1 | cut -d. -f1)
    [ -n "$checked" ] || { echo "no CheckedOrcaMajor in $workarounds" >&2; exit 1; }
    if ! grep -qw -- "${running:-none}" <<<"$checked"; then
        skip "Orca ${running:-of no version it tells}: the workarounds were checked on Orca" \
            "$checked only (forms/qt/Workarounds.h)"
    fi
    namespace=(unshare --pid --fork --kill-child --mount-proc)
    if ! "${namespace[@]}" true 2>/dev/null; then # not root: in a user namespace of its own
        namespace=(unshare --user --map-root-user --pid --fork --kill-child --mount-proc)
        "${namespace[@]}" true 2>/dev/null ||
            { echo "no process namespace can be made for Orca (unshare)" >&2; exit 1; }
    fi
    own=$(mktemp -d)
    # The home is the session's from the start: the bus starts services (dconf) that keep files.
    own_home "$own"
    cp "$(command -v sleep)" "$own/orca" # a process named orca, of the same user
    "$own/orca" 3600 &
    other=$!
    QUORLEX_IN_SESSION=1 "${namespace[@]}" dbus-run-session -- "$0" "$@"
    status=$?
    if [ "$(ps -o stat= -p "$other" | cut -c1)" != S ]; then
        echo "another Orca of the same user (a stand-in, process $other) did not outlive the test" >&2
        status=1
    fi
    kill "$other" 2>/dev/null
    wait "$other" 2>/dev/null
    rm -rf "$own"
    exit "$status"
fi
. "$(dirname "$0")/../../testing/XServer.sh"
. "$(dirname "$0")/../../testing/AccessibilityBus.sh"

work=$(mktemp -d)
cleanup() {
    [ -n "${reader:-}" ] && pkill -KILL -P "$reader" 2>/dev/null
    [ -n "${reader:-}" ] && kill "$reader" 2>/dev/null
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null
    [ -s "$work/speech.pid" ] && kill "$(cat "$work/speech.pid")" 2>/dev/null
    [ -n "${bus:-}" ] && kill "$bus" 2>/dev/null
    stop_x_server
    rm -rf "$work"
}
trap cleanup EXIT
start_x_server 1024x768 || exit 1
unset QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON
# Orca's settings, and speech to a silent sink that never waits for a device, in the session's
# own home.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$work/orca"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "libao"
DefaultModule espeak-ng
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
CONF
echo default_driver=null >"$HOME/.libao"

# The session's accessibility bus, turned off, as on a desktop where no reader runs yet.
start_accessibility_bus "$work/bus.log" || exit 1
# The speech server Orca finds in the session's runtime folder, ended by its process id.
speech-dispatcher -d -t 0 -P "$work/speech.pid" >"$work/speech.log" 2>&1 </dev/null
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && [ -s "$work/speech.pid" ] && break
    sleep 0.1
done
[ -s "$work/speech.pid" ] || { cat "$work/speech.log" >&2; echo "no speech server" >&2; exit 1; }

"$program" >"$work/program.log" 2>&1 &
app=$!
window=$(timeout 30 xdotool search --sync --name '^Tessaloop$' | head -n 1)
[ -n "$window" ] || { cat "$work/program.log" >&2; echo "no Tessaloop window" >&2; exit 1; }
sleep 1

# Orca writes its log line by line only to a terminal; `script` gives it one, and keeps the log.
script -q -f -e -c "orca -u '$work/orca' --debug-file=/dev/stdout" "$work/orca.log" \
    >/dev/null 2>&1 </dev/null &
reader=$!
# What Orca said, a line each; the spaces some versions put after a key's name are left out.
said() {
    tr -d '\r' <"$work/orca.log" 2>/dev/null | grep -a 'SPEECH OUTPUT:' |
        sed -e "s/^.*SPEECH OUTPUT: '//" -e "s/' *{'established.*$//" -e 's/ *$//'
}
# Each line waited for or expected is an extended regular expression, in words every checked
# Orca uses: Orca 43 says "push button" where 48 says "button", 43 speaks a button's new caption
# alone where 48 adds its role, 43 says "Selection deleted." where 48 says "Text unselected.", and
# 48 does not always follow a button's name with its description.
button='(push )?button'
# The keys that Orca echoes as it hears them, which start a new reading.
echoes='tab|space|return|backspace|left shift|left control|[[:alnum:]]'
# Each key is heard out by what Orca says to it: until that line is said, after the key. The
# limit is generous for a loaded machine; once one line was missed, the rest are given less, so
# that a broken session ends in minutes.
limit=600 # tenths of a second
mark=0
hear() {
    local _
    for _ in $(seq "$limit"); do
        said | tail -n "+$((mark + 1))" | grep -qxE -- "$1" && return 0
        sleep 0.1
    done
    echo "Orca did not say \"$1\" in time" >&2
    limit=50
    return 1
}
press() { # KEY WHAT-ORCA-SAYS-TO-IT ...: keys as a person presses them, each heard out
    while [ "$#" -ge 2 ]; do
        mark=$(said | wc -l)
        xdotool key "$1"
        hear "$2"
        shift 2
    done
}
hear 'Screen reader on\.' # Orca starts and listens
mark=$(said | wc -l)
xdotool windowfocus --sync "$window"
hear 'Type your phonenumber text\.'
press 2 '2'                                       # the number box
press Tab "Process $button\."                     # Process
press space '3 lines'                             # what Process of 2 came to
press shift+Tab '2 selected\.'                    # back in the number box: its text, read once
press ctrl+a 'left control' BackSpace '(Selection deleted|Text unselected)\.'
press Tab "Process $button\." Return 'No lines'     # Enter presses Process: no lines
press Tab 'Results text\.' Tab "Settings $button\."
press Return "Accept Settings( $button\.)?"       # the keypad opens
press shift+Tab '  selected\.' shift+Tab 'selected\.' # key 9's letter box, read whole
press KP_Enter '(WXYZ )?selected\.'               # where am I
press Tab '  selected\.' Tab "Accept Settings $button\."
press Return "Settings( $button\.)?"              # the keypad closes
press shift+Tab 'Results text\.' shift+Tab "Process $button\." shift+Tab 'Type your phonenumber text\.'
press ctrl+a 'left control'
for _ in $(seq 7); do # lines beyond the view's room, typed
    press 9 '9'
done
press Tab "Process $button\." space 'RichEdit line insertion error\.' # Process: the error box
press Return "Process $button\."                  # dismissed
said >"$transcript"
cp "$work/orca.log" "$transcript.log" # Orca's whole account, for when something was not heard
echo "Orca said:"
sed 's/^/  /' "$transcript"

status=0
expect() { # [-x] what must be heard (-x: as a whole line), in the order of the session; why
    local whole=
    [ "$1" = -x ] && { whole=-x; shift; }
    local from=$cursor
    cursor=$(tail -n "+$from" "$transcript" | grep -nE $whole -m 1 -- "$1" | cut -d: -f1)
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
expect "Process $button" 'the focused button'
expect '3 lines' 'what Process of 2 came to'
expect 'Type your phonenumber text' 'back in the number box'
expect '2 selected\.' 'its text, whole and selected'
expect 'No lines' 'Enter on Process with no number'
expect 'Accept Settings' 'Settings opened'
expect 'Letters for key 9 text' 'a letter box by its key'
expect 'WXYZ' "key 9's letters"
expect 'Letters for key 9 text' 'where am I: the box'
expect 'WXYZ' 'where am I: its letters'
expect -x "Settings( $button\.)?" 'Settings accepted'
expect 'RichEdit line insertion error\.' 'the error box, by its text'
# Each box is read once, whole: between two keys, a box's name comes with one reading of its
# selected text (Orca speaks capitals in a voice of their own, so "WXYZ" may stand apart from
# "selected"), and no reading of its letters is cut short.
if ! awk -v echoes="^($echoes)$" '$0 ~ echoes { boxes = 0; readings = 0; next }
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
