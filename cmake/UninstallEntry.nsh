; SPDX-FileCopyrightText: 2026 The Quorlex developers
; SPDX-License-Identifier: MIT
; The entry in the list of installed programs, beyond what CPack writes: the size in KiB,
; measured once installed, where the copy lives, how to remove it (Uninstall.exe, for which
; whoever removes it waits: packaging/windows/Uninstall.cpp) and how silently, and Windows'
; own DWORD flags in place of CPack's strings.
File "/oname=$INSTDIR\Uninstall.exe" "${QUORLEX_UNINSTALL}"
SetFileAttributes "$INSTDIR\Uninstall-files.exe" HIDDEN
!define QUORLEX_ENTRY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${QUORLEX_KEY}"
${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
IntFmt $0 "0x%08X" $0
WriteRegDWORD SHCTX "${QUORLEX_ENTRY}" "EstimatedSize" "$0"
WriteRegStr SHCTX "${QUORLEX_ENTRY}" "InstallLocation" "$INSTDIR"
WriteRegStr SHCTX "${QUORLEX_ENTRY}" "UninstallString" "$\"$INSTDIR\Uninstall.exe$\""
WriteRegStr SHCTX "${QUORLEX_ENTRY}" "QuietUninstallString" "$\"$INSTDIR\Uninstall.exe$\" /S"
WriteRegDWORD SHCTX "${QUORLEX_ENTRY}" "NoModify" 1
WriteRegDWORD SHCTX "${QUORLEX_ENTRY}" "NoRepair" 1
; One shortcut, in the Start menu itself: no folder, no uninstaller shortcut (the uninstaller
; lives in the list of installed programs).
Delete "$SMPROGRAMS\$STARTMENU_FOLDER\Uninstall.lnk"
Delete "$SMPROGRAMS\$STARTMENU_FOLDER\Quorlex.lnk"
RMDir "$SMPROGRAMS\$STARTMENU_FOLDER"
CreateShortCut "$SMPROGRAMS\${QUORLEX_SHORTCUT}.lnk" "$INSTDIR\Quorlex.exe"
