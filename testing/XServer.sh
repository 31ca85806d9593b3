# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
# Sourced by the tests that need an X server. start_x_server [WIDTHxHEIGHT] starts an Xvfb of the
# caller's own and exports DISPLAY; stop_x_server ends it. Nothing else of the machine's is used.
start_x_server() {
    x_server_work=$(mktemp -d)
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp \
        3>"$x_server_work/display" 2>"$x_server_work/xvfb.log" &
    x_server=$!
    local _
    for _ in $(seq 100); do
        [ -s "$x_server_work/display" ] && break
        sleep 0.1
    done
    if [ ! -s "$x_server_work/display" ]; then
        cat "$x_server_work/xvfb.log" >&2
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=":$(head -n 1 "$x_server_work/display")"
    # Clients are answered once the server says so; wait until one is.
    for _ in $(seq 100); do
        xprop -root >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "Xvfb on $DISPLAY answers no client" >&2
    return 1
}

stop_x_server() {
    # Waited for, so that the next server cannot take its number while it is still going.
    if [ -n "${x_server:-}" ]; then
        kill "$x_server" 2>/dev/null
        wait "$x_server" 2>/dev/null || true
    fi
    [ -n "${x_server_work:-}" ] && rm -rf "$x_server_work"
    x_server=
}
