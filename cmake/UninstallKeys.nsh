; The installer's own key, and its maker's key with it once empty: the uninstaller leaves none.
DeleteRegKey SHCTX "Software\The Quorlex developers\Quorlex"
DeleteRegKey /ifempty SHCTX "Software\The Quorlex developers"
