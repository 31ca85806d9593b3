# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
# Sourced by the screen-reader tests, inside a D-Bus session of their own.
# start_accessibility_bus LOG starts the session's accessibility bus, turned off, as on a desktop
# where no screen reader runs yet; `bus` holds its process.
start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher >"$1" 2>&1 &
    bus=$!
    for _ in $(seq 50); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
            variant:boolean:false >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "the accessibility bus did not start" >&2
    return 1
}

# end_session ends what a reader's test started: the program in `app`, the X server, the bus in
# `bus`, and removes its folder `work`. Needs XServer.sh.
end_session() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
    stop_x_server
    [ -n "${bus:-}" ] && kill "$bus" 2>/dev/null || true
    rm -rf "${work:?}"
}
