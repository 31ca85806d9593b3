; The size the list of installed programs shows for Quorlex, in KiB, measured once installed.
${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
IntFmt $0 "0x%08X" $0
WriteRegDWORD SHCTX "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorlex" "EstimatedSize" "$0"
