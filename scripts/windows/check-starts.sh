#!/usr/bin/env bash
# The shipped program itself, as a person starts it: its manifest names the architecture it is
# built for, and under Wine (the 32-bit one through Wine's 32-bit loader) it shows its control
# window within a minute and keeps running until it is ended from outside. Runs on $DISPLAY, in
# a prefix beside the program's build tree without Wine's virtual desktop, so that the control
# window is an X window of its own.
# Usage: scripts/windows/check-starts.sh BUILD_DIR   (the program is BUILD_DIR/host/win32/wuggle.exe)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
exe=$build/host/win32/wuggle.exe
source "$root/scripts/lib/fail.sh"
source "$root/scripts/lib/titles.sh"
source "$root/scripts/windows/wine-env.sh"
fail_prefix="check-starts ($(basename "$build")): "

case "$(x86_64-w64-mingw32-objdump -f "$exe" | sed -n 's/.*file format //p')" in
    pei-x86-64) want=amd64 ;;
    pei-i386) want=x86 ;;
    *) fail "$exe is no Windows program" ;;
esac
# The manifest's first architecture is the program's own identity's.
arch=$(grep -a -o 'processorArchitecture="[^"]*"' "$exe" | head -n1 | cut -d'"' -f2)
[ "$arch" = "$want" ] || fail "the manifest names processorArchitecture \"$arch\", not \"$want\""

export WINEPREFIX=$build/wineprefix-plain
plain_prefix
wine "$exe" >/dev/null 2>&1 &
pid=$!
trap 'wineserver -k 2>/dev/null || true' EXIT
for _ in $(seq 1 600); do
    xdotool search --onlyvisible --name "^$control_title\$" >/dev/null 2>&1 && break
    kill -0 "$pid" 2>/dev/null || fail "the program ended before its control window showed"
    sleep 0.1
done
xdotool search --onlyvisible --name "^$control_title\$" >/dev/null 2>&1 ||
    fail "no control window within a minute"
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the program ended by itself"
echo "$(basename "$build"): wuggle.exe ($want) starts under Wine and shows its control window"
