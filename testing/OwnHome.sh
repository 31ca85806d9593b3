# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
# Sourced by the tests whose programs keep settings, caches or sockets in a person's home (a
# window manager, the accessibility bus, a screen reader, dconf): a home of the test's own, so
# that nothing lands in the home of whoever runs the tests.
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
