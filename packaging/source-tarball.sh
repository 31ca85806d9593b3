#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
# The source tarball of a release, quorlex-VERSION.tar.gz, as git archive makes it from the
# version's tag (or any revision): the same bytes from any clone.
#   packaging/source-tarball.sh [REVISION [FOLDER]]     (default: the tag of project()'s version, .)
set -euo pipefail
cd "$(dirname "$0")/.."
version() { git show "$1:CMakeLists.txt" | sed -n 's/^project(Quorlex VERSION \([0-9.]*\).*/\1/p'; }
revision=${1:-v$(version HEAD)}
folder=$(realpath "${2:-.}")
version=$(version "$revision")
git archive --format=tar --prefix="quorlex-$version/" "$revision" |
    gzip -9n >"$folder/quorlex-$version.tar.gz"
echo "$folder/quorlex-$version.tar.gz"
