#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
# The Windows installer as a user meets it, in a Wine session of its own
# (testing/WineSession.sh, a fresh prefix):
#   InstallerTest.sh INSTALLER i686|x86_64 Unit1.ui VERSION RunListedUninstall.exe \
#       [OTHER-ARCHITECTURE'S-INSTALLER]
# Installs silently into a folder of the user's choice, finds the program, its one Start menu
# shortcut and its entry in the list of installed programs, upgrades without /D into the same
# folder, refuses to change anything while Quorlex runs (install and uninstall alike), starts
# the installed program and uses it until it closes, and uninstalls as a deployment tool does
# (the entry's command, waited for: RunListedUninstall.exe), silently and then interactively,
# finding nothing left the moment each returns 0. With
# the other architecture's installer, both are installed side by side first, each with its own
# entry, and the other one's uninstall leaves this one whole.
set -euo pipefail
installer=$1
arch=$2
form=$3
version=$4
remover=$5
other=${6:-}
[ -n "${DISPLAY:-}" ] && [ -n "${WINEPREFIX:-}" ] ||
    { echo "run it inside testing/WineSession.sh" >&2; exit 1; }
here=$(dirname "$0")

fail() { echo "$1" >&2; exit 1; }
if [ "$arch" = x86_64 ]; then name="Quorlex (64-bit)"; else name=Quorlex; fi
chosen='C:\Tools\Quorlex'
installed="$WINEPREFIX/drive_c/Tools/Quorlex"
programs="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
# The installers are 32-bit programs: their keys are in the registry's 32-bit view.
uninstall='HKLM\Software\Wow6432Node\Microsoft\Windows\CurrentVersion\Uninstall'
entry="$uninstall\\$name"
vendor='HKLM\Software\Wow6432Node\The Quorlex developers'
query() { wine reg query "$1" /v "$2" 2>/dev/null </dev/null | tr -d '\r'; }
value() { query "$entry" "$1" | awk -v name="$1" '$1 == name {$1 = ""; $2 = ""; sub(/^ +/, ""); print}'; }
type_of() { query "$entry" "$1" | awk -v name="$1" '$1 == name {print $2}'; }
run() { timeout 120 wine "$@" </dev/null; }
# The status of ENTRY's uninstall command (its VALUE), run and waited for as a deployment tool does.
removal() { # ENTRY VALUE
    local said
    said=$(timeout 120 wine "$remover" "$1" "$2" </dev/null | tr -d '\r') || true
    sed -n 's/^status //p' <<<"$said"
}

run "$installer" /S "/D=$chosen" || fail "the silent install into $chosen failed"
for file in Quorlex.exe README.txt LICENSE.txt Uninstall.exe; do
    [ -f "$installed/$file" ] || fail "not installed: $chosen\\$file"
done
[ -f "$programs/$name.lnk" ] || fail "no Start menu shortcut named $name"
[ ! -e "$programs/Quorlex/Uninstall.lnk" ] && [ ! -e "$programs/$name/Uninstall.lnk" ] ||
    fail "a Start menu shortcut to the uninstaller"
[ "$(value DisplayName)" = "$name" ] || fail "the entry is named \"$(value DisplayName)\""
[ "$(value DisplayVersion)" = "$version" ] || fail "the entry's version is \"$(value DisplayVersion)\""
[ "$(value Publisher)" = "The Quorlex developers" ] || fail "the entry's publisher is \"$(value Publisher)\""
[ "$(value InstallLocation)" = "$chosen" ] || fail "the entry's folder is \"$(value InstallLocation)\""
[ "$(value QuietUninstallString)" = "\"$chosen\\Uninstall.exe\" /S" ] ||
    fail "the entry's silent uninstall is \"$(value QuietUninstallString)\""
for flag in NoModify NoRepair; do
    [ "$(type_of $flag)" = REG_DWORD ] && [ $(($(value $flag))) -eq 1 ] ||
        fail "the entry's $flag is $(type_of $flag) \"$(value $flag)\", not the DWORD 1"
done
case "$(value DisplayIcon)" in *'\Quorlex.exe') ;; *) fail "the entry's icon is \"$(value DisplayIcon)\"" ;; esac
size=$(value EstimatedSize)
[ -n "$size" ] && [ $((size)) -gt 100 ] || fail "the entry's size is \"$size\""
echo "installed into $chosen, one Start menu shortcut, listed as $name $version ($((size)) KiB)"

run "$installer" /S || fail "the upgrade failed"
[ -f "$installed/Quorlex.exe" ] || fail "the upgrade lost the program"
for folder in "Program Files" "Program Files (x86)"; do
    [ ! -e "$WINEPREFIX/drive_c/$folder/Quorlex" ] || fail "the upgrade went to $folder, not $chosen"
done
echo "upgraded in place, in $chosen"

# While Quorlex runs, neither the installer nor the uninstaller changes anything: silent, they
# end with the status the README gives, 4.
wine "$installed/Quorlex.exe" </dev/null >/dev/null 2>&1 &
running=$!
timeout 30 xdotool search --sync --name '^Tessaloop$' >/dev/null || fail "the installed Quorlex showed no window"
before=$(sha256sum "$installed/Quorlex.exe")
status=0
run "$installer" /S || status=$?
[ "$status" -ne 0 ] || fail "a silent install while Quorlex runs said it succeeded"
status=$(removal "$name" QuietUninstallString)
[ "$status" = 4 ] || fail "a silent uninstall while Quorlex ran ended with status \"$status\", not 4"
[ "$(sha256sum "$installed/Quorlex.exe")" = "$before" ] || fail "the program changed while it ran"
[ "$(value DisplayName)" = "$name" ] || fail "the entry went while Quorlex ran"
for file in Quorlex.exe README.txt LICENSE.txt Uninstall.exe; do
    [ -f "$installed/$file" ] || fail "removed while Quorlex ran: $file"
done
echo "while Quorlex ran: install and uninstall ended with a status of their own and changed nothing"

# Interactive, the installer asks to close Quorlex: a box over the wizard (a second window of
# its caption), reached with Enter through the pages (welcome, licence, folder, Start menu).
closed() {
    for _ in $(seq 100); do
        xdotool search --name '^Tessaloop$' >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}
# The wizard's caption ends in a space, the box's does not; parentheses are the name's own.
caption="^$(sed 's/[()]/\\&/g' <<<"$name") Setup ?\$"
windows() { xdotool search --name "$caption" 2>/dev/null | wc -l || true; }
press() { # Enter in the first or last window of the installer's caption
    local window
    window=$(xdotool search --name "$caption" 2>/dev/null | "$1" -n 1 || true)
    [ -n "$window" ] && xdotool windowfocus --sync "$window" key Return 2>/dev/null || true
}
wine "$installer" </dev/null >/dev/null 2>&1 &
setup=$!
for _ in $(seq 100); do
    [ "$(windows)" -ge 1 ] && break
    sleep 0.1
done
for _ in $(seq 8); do
    [ "$(windows)" -ge 2 ] && break
    press head
    for _ in $(seq 30); do
        [ "$(windows)" -ge 2 ] && break
        sleep 0.1
    done
done
[ "$(windows)" -ge 2 ] || fail "the interactive installer asked nothing while Quorlex ran"
kill "$running" 2>/dev/null
wait "$running" 2>/dev/null || true
closed || fail "Quorlex did not close"
# Retry, once it is closed: the install goes on to the finish page, whose Run Quorlex is ticked,
# so Finish starts the program.
for _ in $(seq 10); do # Enter in the box (whichever of the two windows it is): Retry
    [ "$(windows)" -le 1 ] && break
    press tail
    sleep 1
    [ "$(windows)" -le 1 ] && break
    press head
    sleep 1
done
[ "$(windows)" -le 1 ] || fail "the box stayed after Retry"
for _ in $(seq 15); do # Finish, once the files are copied and the finish page shows
    press head
    timeout 2 xdotool search --sync --name '^Tessaloop$' >/dev/null 2>&1 && break
done
xdotool search --name '^Tessaloop$' >/dev/null 2>&1 ||
    fail "Finish, with Run Quorlex ticked, started no Quorlex"
wait "$setup" || fail "the interactive install ended with status $?"
for _ in $(seq 10); do # Alt+F4, as a person closes it, until it has
    started=$(xdotool search --name '^Tessaloop$' 2>/dev/null | head -n 1 || true)
    [ -n "$started" ] || break
    xdotool windowfocus --sync "$started" key alt+F4 2>/dev/null || true
    sleep 1
done
closed || fail "the Quorlex that Finish started did not close"
echo "interactive, while Quorlex ran: asked to close it, went on once it was, and Finish ran it"

if [ -n "$other" ]; then
    run "$other" /S || fail "the other architecture's install failed"
    wine reg query "$uninstall" </dev/null 2>/dev/null | tr -d '\r' | grep -c '\\Quorlex' |
        grep -qx 2 || fail "two architectures installed, but not two entries"
    theirs=$(wine reg query "$uninstall" </dev/null 2>/dev/null | tr -d '\r' | grep '\\Quorlex' |
        grep -vF "\\$name" | sed 's/.*\\//')
    folder=$(query "$uninstall\\$theirs" InstallLocation | awk '$1 == "InstallLocation" {$1 = ""; $2 = ""; sub(/^ +/, ""); print}')
    status=$(removal "$theirs" QuietUninstallString)
    [ "$status" = 0 ] || fail "the other architecture's uninstall ended with status \"$status\""
    [ ! -e "$(winepath -u "$folder")" ] || fail "left behind by $theirs: $folder"
    [ -f "$installed/Quorlex.exe" ] && [ "$(value DisplayName)" = "$name" ] ||
        fail "uninstalling $theirs took $name with it"
    echo "side by side with $theirs, each with its own entry; removing it left $name whole"
fi

"$here/../../../window/tests/WineSmokeTest.sh" "$installed/Quorlex.exe" "$form"

# Removed as a deployment tool removes it, the moment the command returns 0 nothing is left but
# the uninstaller's own running file, moved to the temp folder and queued for Windows to delete
# at the next start; then the same once installed again, through the interactive command, whose
# two pages (confirm, then the finished removal) Enter goes through.
temp="$WINEPREFIX/drive_c/users/$(id -un)/Temp"
gone() { # HOW
    [ ! -e "$installed" ] || fail "left behind by $1: $(cd "$installed" && ls -A | tr '\n' ' ')"
    [ ! -e "$programs/$name.lnk" ] || fail "left behind by $1: the Start menu shortcut"
    wine reg query "$entry" >/dev/null 2>&1 </dev/null && fail "left behind by $1: the uninstall entry"
    wine reg query "$vendor" >/dev/null 2>&1 </dev/null && fail "left behind by $1: $vendor"
    local queued
    queued=$(wine reg query 'HKLM\System\CurrentControlSet\Control\Session Manager' \
        /v PendingFileRenameOperations </dev/null 2>/dev/null | tr -d '\r')
    for file in "$temp"/Quorlex-uninstall-*.exe; do
        [ -e "$file" ] || continue
        grep -qiF "Temp\\$(basename "$file")" <<<"$queued" ||
            fail "left behind by $1, not queued for the next start: $(basename "$file")"
    done
}
status=$(removal "$name" QuietUninstallString)
[ "$status" = 0 ] || fail "the silent uninstall ended with status \"$status\""
gone "the silent uninstall"
echo "uninstalled silently, waited for: status 0, no file, shortcut or registry key left"

run "$installer" /S "/D=$chosen" || fail "the second install failed"
caption="^$(sed 's/[()]/\\&/g' <<<"$name") Uninstall ?\$"
said=$(mktemp)
timeout 120 wine "$remover" "$name" UninstallString </dev/null >"$said" 2>/dev/null &
removing=$!
for _ in $(seq 60); do
    kill -0 "$removing" 2>/dev/null || break
    page=$(xdotool search --name "$caption" 2>/dev/null | head -n 1 || true)
    [ -n "$page" ] && xdotool windowfocus --sync "$page" key Return 2>/dev/null || true
    sleep 1
done
wait "$removing" || true
status=$(tr -d '\r' <"$said" | sed -n 's/^status //p')
rm -f "$said"
[ "$status" = 0 ] || fail "the interactive uninstall ended with status \"$status\""
gone "the interactive uninstall"
echo "uninstalled interactively, waited for: status 0, no file, shortcut or registry key left"
