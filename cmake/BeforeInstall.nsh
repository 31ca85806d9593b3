; Before any file is written: the 64-bit program needs 64-bit Windows, and a running Quorlex
; would keep its program file, so it is closed first. A silent install that cannot go on ends
; with a status of its own and changes nothing: the folder CPack has just made goes again if
; it is empty.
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
quorlex_running:
FindWindow $0 "QuorlexForm"
StrCmp $0 0 quorlex_closed
MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Quorlex is running. Close it, then choose Retry." /SD IDCANCEL IDRETRY quorlex_running
SetErrorLevel 4
SetOutPath $TEMP
RMDir $INSTDIR
Quit
quorlex_closed:
