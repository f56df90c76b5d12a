#!/usr/bin/env bash
# Fails unless the given Windows program imports nothing but Windows' own DLLs (so that it runs
# alone, with no runtime to ship beside it) and exactly the functions its list in this folder
# names, imports-ARCH.txt for its architecture: a function that the program never calls, pulled
# in by a runtime library, shows as a line the list does not have.
# Usage: scripts/windows/check-imports.sh EXE [--update]   (--update rewrites the list)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=$1
objdump=x86_64-w64-mingw32-objdump  # reads 32-bit programs too
case "$($objdump -f "$exe" | sed -n 's/.*file format //p')" in
    pei-x86-64) arch=x86_64 ;;
    pei-i386) arch=i686 ;;
    *) echo "$exe: not a Windows program objdump knows" >&2; exit 1 ;;
esac
list=$here/imports-$arch.txt

# One line per imported function, "dll!function", the DLL's name in lower case.
imports=$($objdump -p "$exe" | awk '
    /^\tDLL Name: / { dll = tolower($3); next }
    /^\tvma:/ { next }
    dll != "" && NF == 0 { dll = ""; next }
    dll != "" && NF >= 3 { print dll "!" $3 }' | LC_ALL=C sort -u)
[ -n "$imports" ] || { echo "$exe: no import table found" >&2; exit 1; }

status=0
system_dlls=" kernel32.dll user32.dll gdi32.dll comctl32.dll uxtheme.dll msvcrt.dll "
for dll in $(cut -d'!' -f1 <<<"$imports" | uniq); do
    if [[ "$system_dlls" != *" $dll "* ]]; then
        echo "$exe imports $dll, which Windows does not ship" >&2
        status=1
    fi
done

if [ "${2:-}" = "--update" ]; then
    { echo "# What the shipped $arch wuggle.exe imports, DLL!function: scripts/windows/check-imports.sh"
      echo "# holds the program to it. After a change that calls a new function, update it with"
      echo "#   scripts/windows/check-imports.sh EXE --update"
      echo "$imports"; } >"$list"
    echo "wrote $list"
elif ! diff -u <(grep -v '^#' "$list") <(echo "$imports") >"${TMPDIR:-/tmp}/imports.$$.diff"; then
    echo "$(basename "$exe") ($arch) imports differ from $list (- listed, + imported):" >&2
    tail -n +3 "${TMPDIR:-/tmp}/imports.$$.diff" | grep '^[-+]' >&2
    status=1
fi
rm -f "${TMPDIR:-/tmp}/imports.$$.diff"
[ $status -eq 0 ] &&
    echo "$(basename "$exe") ($arch) imports $(wc -l <<<"$imports") functions, as listed, from" \
        "$(cut -d'!' -f1 <<<"$imports" | uniq | tr '\n' ' ')"
exit $status
