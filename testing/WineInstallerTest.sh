#!/usr/bin/env bash
# The Windows installer as a user meets it, in a Wine session of its own
# (testing/WineSession.sh, a fresh prefix): WineInstallerTest.sh INSTALLER i686|x86_64 Unit1.ui
# VERSION.
# Installs silently, finds the program, its Start menu shortcut and its entry in the list of
# installed programs, installs again over it, starts the installed program and uses it until it
# closes, uninstalls silently and finds nothing left.
set -euo pipefail
installer=$1
arch=$2
form=$3
version=$4
[ -n "${DISPLAY:-}" ] && [ -n "${WINEPREFIX:-}" ] ||
    { echo "run it inside testing/WineSession.sh" >&2; exit 1; }
here=$(dirname "$0")

fail() { echo "$1" >&2; exit 1; }
# The prefix is 64-bit: a 32-bit program goes to the 32-bit folder, and the installer, itself a
# 32-bit program, writes to the 32-bit view of the registry.
if [ "$arch" = x86_64 ]; then folder="Program Files"; else folder="Program Files (x86)"; fi
installed="$WINEPREFIX/drive_c/$folder/Quorlex"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quorlex"
entry='HKLM\Software\Wow6432Node\Microsoft\Windows\CurrentVersion\Uninstall\Quorlex'
vendor='HKLM\Software\Wow6432Node\The Quorlex developers'
value() { wine reg query "$entry" /v "$1" 2>/dev/null </dev/null | tr -d '\r' | awk -v name="$1" '$1 == name {$1 = ""; $2 = ""; sub(/^ +/, ""); print}'; }

timeout 120 wine "$installer" /S </dev/null || fail "the silent install failed"
for file in Quorlex.exe README.md LICENSE Uninstall.exe; do
    [ -f "$installed/$file" ] || fail "not installed: $folder/Quorlex/$file"
done
[ -f "$menu/Quorlex.lnk" ] || fail "no Start menu shortcut named Quorlex"
[ "$(value DisplayName)" = Quorlex ] || fail "the entry is named \"$(value DisplayName)\""
[ "$(value DisplayVersion)" = "$version" ] || fail "the entry's version is \"$(value DisplayVersion)\""
[ "$(value Publisher)" = "The Quorlex developers" ] || fail "the entry's publisher is \"$(value Publisher)\""
case "$(value DisplayIcon)" in *'\Quorlex.exe') ;; *) fail "the entry's icon is \"$(value DisplayIcon)\"" ;; esac
size=$(value EstimatedSize)
[ -n "$size" ] && [ $((size)) -gt 100 ] || fail "the entry's size is \"$size\""
echo "installed into $folder/Quorlex, a Start menu shortcut, listed as Quorlex $version ($((size)) KiB)"

timeout 120 wine "$installer" /S </dev/null || fail "installing over the installed copy failed"
[ -f "$installed/Quorlex.exe" ] || fail "installing again lost the program"
echo "installed again over it, without a question"

"$here/../window/WineSmokeTest.sh" "$installed/Quorlex.exe" "$form"

# The uninstaller hands its work to a copy of itself and returns at once; that copy removes the
# folder, the shortcuts and the entry in its own time.
timeout 120 wine "$installed/Uninstall.exe" /S </dev/null || fail "the silent uninstall failed"
left() {
    [ -e "$installed" ] || [ -e "$menu" ] ||
        wine reg query "$entry" >/dev/null 2>&1 </dev/null ||
        wine reg query "$vendor" >/dev/null 2>&1 </dev/null
}
for _ in $(seq 300); do
    left || break
    sleep 0.2
done
[ ! -e "$installed" ] || fail "left behind: $(cd "$installed" && ls -A | tr '\n' ' ')"
[ ! -e "$menu" ] || fail "left behind: the Start menu folder"
wine reg query "$entry" >/dev/null 2>&1 </dev/null && fail "left behind: the uninstall entry"
wine reg query "$vendor" >/dev/null 2>&1 </dev/null && fail "left behind: $vendor"
echo "uninstalled: no file, folder, shortcut or registry key left"
