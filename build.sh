#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
# Developer commands for Quorlex on Debian 12 or 13:
#   ./build.sh run    install what is missing, build, start the program
#   ./build.sh test   install what is missing, build, run every test
#   ./build.sh deps [PACKAGE...]
#                     only install what is missing, with any further Debian packages named
#   ./build.sh list   the Debian packages it installs, one a line
# Build settings live in CMakePresets.json; this builds and tests its "release" preset.
set -euo pipefail
cd "$(dirname "$0")"

packages=(
    g++ cmake ninja-build python3
    libgtest-dev libbenchmark-dev
    qt6-base-dev fonts-dejavu-extra
    xvfb xauth xdotool x11-utils openbox
    dbus at-spi2-core python3-pyatspi
    orca speech-dispatcher-espeak-ng libao4
)

install_missing() {
    local missing=() package
    for package in "${packages[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Missing Debian packages: ${missing[*]}" >&2
            echo "Install them as root, then run this again:" >&2
            echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
    cmake --preset release
    cmake --build --preset release --parallel "$(nproc)"
}

case "${1:-}" in
list)
    printf '%s\n' "${packages[@]}"
    ;;
deps)
    shift
    install_missing "$@"
    ;;
run)
    install_missing
    build
    exec build/release/window/Quorlex
    ;;
test)
    install_missing
    build
    ctest --preset release --parallel "$(nproc)"
    ;;
*)
    echo "usage: $0 run|test|list|deps [PACKAGE...]" >&2
    exit 2
    ;;
esac
