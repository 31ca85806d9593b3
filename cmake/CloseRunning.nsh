; SPDX-FileCopyrightText: 2026 The Quorlex developers
; SPDX-License-Identifier: MIT
; A running Quorlex keeps its program file: the person closes it first, or nothing is changed (a
; silent run ends with status 4). A folder just made for the install goes again if it is empty.
quorlex_running:
FindWindow $0 "QuorlexForm"
StrCmp $0 0 quorlex_closed
MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Quorlex is running. Close it, then choose Retry." /SD IDCANCEL IDRETRY quorlex_running
SetErrorLevel 4
SetOutPath $TEMP
RMDir $INSTDIR
Quit
quorlex_closed:
