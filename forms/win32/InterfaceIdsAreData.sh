#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
# InterfaceIdsAreData.sh NM BUILD-FOLDER: every interface and class id in every Windows program
# of the build is a GUID in a data section. x86-64 MinGW-w64's import library for oleacc exports
# IID_IAccessible as an import thunk: linked from there, the "GUID" is code, and every COM call
# that is handed it fails.
set -euo pipefail
nm=$1
folder=$2
programs=("$folder"/*/*.exe)
[ -e "${programs[0]}" ] || { echo "no program in $folder" >&2; exit 1; }
status=0
for program in "${programs[@]}"; do
    # An id in text (T, t) or an import thunk's slot (I) instead of read-only or other data.
    wrong=$("$nm" "$program" | awk '$2 ~ /^[TtIi]$/ && $3 ~ /^_?(IID|CLSID|GUID|LIBID|DIID|FMTID)_/ {print $3}')
    if [ -n "$wrong" ]; then
        echo "$(basename "$program"): ids that are not data: $(echo $wrong)" >&2
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "${#programs[@]} programs: every interface id is data"
exit "$status"
