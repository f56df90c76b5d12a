#!/usr/bin/env bash
# Prints wuggle.exe's size and imports, and the time from starting it under Wine to its
# control window on screen: once with Wine's server cold, then the median of five warm starts.
# Wine's own windows are X windows here (a prefix without virtual desktop), so xdotool sees
# the control window the moment it is mapped.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
exe=build/windows/host/win32/wuggle.exe
[ -f "$exe" ] || { echo "build it first: cmake --build --preset windows" >&2; exit 1; }
source scripts/windows/wine-env.sh
source scripts/lib/titles.sh
export WINEPREFIX="$root/build/windows/wineprefix-plain"
plain_prefix
install_wine_fonts
start_display

bytes=$(stat -c %s "$exe")
echo "size: $bytes bytes ($((bytes / 1024)) KiB)"
scripts/windows/check-imports.sh "$exe"

# Seconds from launch until a visible window bears the control window's caption.
time_start() {
    local t0 t1 pid
    t0=$(date +%s.%N)
    wine "$exe" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "^$control_title\$" >/dev/null 2>&1; do
        sleep 0.01
    done
    t1=$(date +%s.%N)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    while xdotool search --onlyvisible --name "^$control_title\$" >/dev/null 2>&1; do sleep 0.05; done
    echo "$t1 - $t0" | bc
}

wineserver -k 2>/dev/null || true
echo "cold start (Wine's server not running): $(time_start) s"
# Wine's server and desktop process stay up from the cold start on, as on a desktop where Wine
# already runs.
warm=()
for _ in 1 2 3 4 5; do
    warm+=("$(time_start)")
done
median=$(printf '%s\n' "${warm[@]}" | sort -n | sed -n 3p)
echo "warm starts: ${warm[*]} s; median $median s"
