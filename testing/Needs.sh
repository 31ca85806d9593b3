# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
# Sourced by the tests that need programs beyond the build's own: an X server, a window manager,
# the accessibility bus, a screen reader, Wine. Without one, such a test is skipped (status 77,
# which CTest reports as a skip) and says what is missing; with QUORLEX_NO_SKIPS set, as CI sets
# it, it fails instead, so that no check is lost there.
# needs WHAT PROGRAM...: each PROGRAM is a command on PATH, or python3:MODULE for a module.
needs() {
    local what=$1 program missing=()
    shift
    for program in "$@"; do
        case $program in
        python3:*) /usr/bin/python3 -c "import ${program#python3:}" 2>/dev/null ;;
        *) command -v "$program" >/dev/null ;;
        esac || missing+=("$program")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    skip "$what needs ${missing[*]}, which is not installed"
}

# skip WHY: skips the test for that reason (or fails it, in CI).
skip() {
    if [ -n "${QUORLEX_NO_SKIPS:-}" ]; then
        echo "not skipped, as QUORLEX_NO_SKIPS is set: $1" >&2
        exit 1
    fi
    echo "skipped: $1" >&2
    exit 77
}
