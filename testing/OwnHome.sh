# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
# Sourced by the tests whose programs keep settings, caches or sockets in a person's home (a
# window manager, the accessibility bus, a screen reader, dconf), and by every test that starts
# a program on a display: a home, runtime folder and session bus of the test's own, so that
# nothing lands in the home of whoever runs the tests.
# own_home FOLDER exports HOME and the XDG folders, made under FOLDER.
own_home() {
    export HOME=$1/home
    export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache \
        XDG_DATA_HOME=$HOME/.local/share XDG_STATE_HOME=$HOME/.local/state \
        XDG_RUNTIME_DIR=$1/run
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME" \
        "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
}

# in_own_session SCRIPT ARGS... runs the script again in a D-Bus session of its own, with a home
# of its own from the start (the bus starts services, such as dconf, that keep files there), and
# exits with its status; in the script run again it returns at once.
in_own_session() {
    [ -z "${QUORLEX_IN_SESSION:-}" ] || return 0
    local own status=0
    own=$(mktemp -d)
    own_home "$own"
    QUORLEX_IN_SESSION=1 dbus-run-session -- "$@" || status=$?
    rm -rf "$own"
    exit "$status"
}
