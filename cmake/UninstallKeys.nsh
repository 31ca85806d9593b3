; A running Quorlex would keep its program file: it is closed first, or nothing is removed (a
; silent uninstall then ends with a status of its own).
quorlex_running:
FindWindow $0 "QuorlexForm"
StrCmp $0 0 quorlex_closed
MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Quorlex is running. Close it, then choose Retry." /SD IDCANCEL IDRETRY quorlex_running
SetErrorLevel 4
Quit
quorlex_closed:
Delete "$SMPROGRAMS\${QUORLEX_SHORTCUT}.lnk"
; The installer's own key, and its maker's key with it once empty: the uninstaller leaves none.
DeleteRegKey SHCTX "Software\The Quorlex developers\${QUORLEX_KEY}"
DeleteRegKey /ifempty SHCTX "Software\The Quorlex developers"
