#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
# Every text a user reads (the README, the Windows README.txt, the manual, the metainfo) says the
# same of the keys as the program does (letters/Expansion.h): a key with no letters makes a number
# that uses it spell nothing.
#   UserTexts.sh FILE...
set -uo pipefail
said="A number that uses a key with no letters spells nothing."
status=0
for file in "$@"; do
    text=$(tr -s ' \n' '  ' <"$file")
    if ! grep -qF -- "$said" <<<"$text"; then
        echo "$file does not say: $said" >&2
        status=1
    fi
    if grep -qiE "stay as they are|left as (it|they) (is|are)" <<<"$text"; then
        echo "$file says that a digit without letters stays in the line" >&2
        status=1
    fi
done
exit "$status"
