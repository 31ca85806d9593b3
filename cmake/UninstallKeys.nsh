; SPDX-FileCopyrightText: 2026 The Quorlex developers
; SPDX-License-Identifier: MIT
; Nothing is removed while Quorlex runs.
!include "${__FILEDIR__}/CloseRunning.nsh"
Delete "$SMPROGRAMS\${QUORLEX_SHORTCUT}.lnk"
Delete "$INSTDIR\Uninstall.exe" ; run in place, from Uninstall.exe, that one removes itself
; The installer's own key, and its maker's key with it once empty: the uninstaller leaves none.
DeleteRegKey SHCTX "Software\The Quorlex developers\${QUORLEX_KEY}"
DeleteRegKey /ifempty SHCTX "Software\The Quorlex developers"
