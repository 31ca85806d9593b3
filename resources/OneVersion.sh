#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
# The version is written once, in project(): bumped there in a scratch copy of the sources, it is
# what every record configured from them carries, and no other file of the sources names the
# version it had. The manual's date is its source's.
#   OneVersion.sh SOURCE RECORD... -- CMAKE-ARGUMENT...
# RECORD: a file of the scratch build, such as documents/changelog.
set -euo pipefail
source=$1
shift
records=()
while [ "$1" != -- ]; do
    records+=("$1")
    shift
done
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

current=$(sed -n 's/^project(Quorlex VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
[ -n "$current" ] || { echo "no version in project()" >&2; exit 1; }
bumped=9.8.7.6

mkdir "$work/source"
if git -C "$source" rev-parse --show-toplevel >/dev/null 2>&1; then
    (cd "$source" && git ls-files -z | xargs -0 cp --parents -t "$work/source")
else
    tar -C "$source" --exclude=./build --exclude='./obj-*' --exclude=./debian -cf - . |
        tar -C "$work/source" -xf -
fi
status=0
# Named once: grep prints whatever else names it (the README and docs/, which name the downloads,
# aside, and the Debian packaging's changelog, which names each version it packaged).
# Each in every form a record writes it: dotted, and as a Windows version record's numbers.
commas() { sed 's/\./, /g' <<<"$1"; }
numbers() { sed -e 's/\./ *, */g' -e 's/^/VERSION[[:space:]]+/' <<<"$1"; }
if (cd "$work/source" && grep -rlE -e "${current//./\\.}" -e "$(numbers "$current")" . |
    grep -vxE './(CMakeLists.txt|README.md|docs/[a-z]+\.md|packaging/debian/changelog)'); then
    echo "the files above name the version $current; project() alone should" >&2
    status=1
fi
sed -i "s/^project(Quorlex VERSION $current/project(Quorlex VERSION $bumped/" \
    "$work/source/CMakeLists.txt"
# Dated from a source of February 2009, whatever today is.
SOURCE_DATE_EPOCH=1234567890 cmake -S "$work/source" -B "$work/build" -DBUILD_TESTING=OFF \
    -DQUORLEX_BUILD_BENCHMARKS=OFF "$@" >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log" >&2; exit 1; }
if [ -f "$work/build/documents/Quorlex.1" ] &&
    ! grep -q '^\.TH QUORLEX 1 "February 2009" ' "$work/build/documents/Quorlex.1"; then
    echo "the manual is not dated from its source: $(grep '^\.TH' "$work/build/documents/Quorlex.1")" >&2
    status=1
fi
for record in "${records[@]}"; do
    if [ ! -f "$work/build/$record" ]; then
        echo "$record: not made" >&2
        status=1
    elif ! grep -qF "$bumped" "$work/build/$record" ||
        grep -qF -e "$current" -e "$(commas "$current")" "$work/build/$record"; then
        echo "$record does not carry the version $bumped alone:" >&2
        grep -nF -e "$bumped" -e "$current" -e "$(commas "$current")" "$work/build/$record" >&2 || true
        status=1
    elif grep -q VERSIONINFO "$work/build/$record" &&
        { ! grep -qx "FILEVERSION $(commas "$bumped")" "$work/build/$record" ||
            ! grep -qx "PRODUCTVERSION $(commas "$bumped")" "$work/build/$record"; }; then
        echo "$record's version record does not carry the numbers of $bumped:" >&2
        grep -nE '^(FILE|PRODUCT)VERSION' "$work/build/$record" >&2 || true
        status=1
    else
        echo "$record: $bumped"
    fi
done
exit "$status"
