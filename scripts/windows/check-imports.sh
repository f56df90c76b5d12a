#!/usr/bin/env bash
# Fails unless the given Windows program imports nothing but Windows' own DLLs, so that it
# runs alone, with no runtime to ship beside it.
set -euo pipefail
exe=$1
system_dlls=" kernel32.dll user32.dll gdi32.dll comctl32.dll uxtheme.dll msvcrt.dll advapi32.dll "
mapfile -t imports < <(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p')
[ ${#imports[@]} -gt 0 ] || { echo "$exe: no import table found" >&2; exit 1; }
status=0
for dll in "${imports[@]}"; do
    lower=$(tr '[:upper:]' '[:lower:]' <<<"$dll")
    if [[ "$system_dlls" != *" $lower "* ]]; then
        echo "$exe imports $dll, which Windows does not ship" >&2
        status=1
    fi
done
[ $status -eq 0 ] && echo "$(basename "$exe") imports only: ${imports[*]}"
exit $status
