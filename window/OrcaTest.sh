#!/usr/bin/env bash
# A blind user's session with a real screen reader: Quorlex starts first, with accessibility off,
# then Orca, and the keyboard alone does the rest. What Orca says is captured from its debug log
# (speech goes to a silent sink) and kept in TRANSCRIPT; every outcome must be in it.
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
    [ -n "${reader:-}" ] && kill -INT "$reader" 2>/dev/null && sleep 1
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

orca --replace -u "$work/orca" --debug-file="$work/orca.log" >"$work/orca.out" 2>&1 &
reader=$!
said() {
    grep -a 'SPEECH OUTPUT:' "$work/orca.log" 2>/dev/null |
        sed -e "s/^.*SPEECH OUTPUT: '//" -e "s/' *{'established.*$//"
}
# Orca's log is buffered until it ends, so each step waits the time Orca takes to speak.
press() { # keys, as a person presses them, one after another; then the time to hear them out
    xdotool key --delay 200 "$@"
    sleep 3
}
sleep 8 # Orca starts and listens
xdotool windowfocus --sync "$window"
sleep 2
press 2                    # the number box
press Tab                  # Process
press space                # what Process of 2 came to: 3 lines
press shift+Tab ctrl+a BackSpace
press Tab Return           # Enter presses Process: no lines
press Tab Tab              # Settings
press Return               # the keypad opens: Accept Settings
press shift+Tab shift+Tab  # key 9's letter box
sleep 3
# Orca writes its log as it goes, buffered: it is read once Orca has ended.
kill -INT "$reader"
for _ in $(seq 50); do
    kill -0 "$reader" 2>/dev/null || break
    sleep 0.1
done
kill "$reader" 2>/dev/null
reader=
said >"$transcript"
cp "$work/orca.log" "$transcript.log" # Orca's whole account, for when something was not heard
echo "Orca said:"
sed 's/^/  /' "$transcript"

status=0
expect() { # what must be heard, and why
    grep -qF -- "$1" "$transcript" || { echo "not heard: \"$1\" ($2)" >&2; status=1; }
}
expect 'Type your phonenumber text' 'the number box by its label, though Orca started late'
expect 'Process push button' 'the focused button'
expect '3 lines' 'what Process of 2 came to'
expect 'No lines' 'Enter on Process with no number'
expect 'Accept Settings' 'Settings opened'
expect 'Letters for key 9' 'a letter box by its key'
expect 'WXYZ' "key 9's letters"
if grep 'WXY' "$transcript" | grep -qvx 'WXYZ'; then
    echo "key 9's letters were read cut short" >&2
    status=1
fi
exit "$status"
