; SPDX-FileCopyrightText: 2026 The Quorlex developers
; SPDX-License-Identifier: MIT
; Before any file is written: the 64-bit program needs 64-bit Windows, and a running Quorlex
; is closed first. A silent install that cannot go on ends with a status of its own and changes
; nothing: the folder CPack has just made goes again if it is empty.
SetDateSave off ; the files' own times stay out of the installer, the same from any build
!if "${QUORLEX_ARCH}" == "x86_64"
    ${IfNot} ${RunningX64}
        MessageBox MB_OK|MB_ICONSTOP "This Quorlex is for 64-bit Windows, and this Windows is 32-bit. Install the 32-bit Quorlex (Quorlex-${QUORLEX_VERSION}-i686.exe) instead." /SD IDOK
        SetErrorLevel 3
        SetOutPath $TEMP
        RMDir $INSTDIR
        Quit
    ${EndIf}
!endif
!include "${__FILEDIR__}/CloseRunning.nsh"
