#!/usr/bin/env bash
# Side by side in one run on one private Xvfb (no window manager): the time from exec to the
# first window being mapped, and the peak resident memory up to half a second after that,
# for wuggle, xmessage and zenity --error. Prints the medians of RUNS runs as a table.
# Usage: bench/startup_memory.sh [RUNS, default 15]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-15}

if [ "${INSIDE_XVFB:-}" != 1 ]; then
    "$root/scripts/install-deps.sh" build test run
    dpkg-query -W zenity x11-utils >/dev/null 2>&1 ||
        { echo "needs zenity and xmessage (x11-utils) installed" >&2; exit 1; }
    cmake --preset default -S "$root" >/dev/null
    cmake --build "$root/build/default" --target wuggle map_timer -j "$(nproc)" >/dev/null
    INSIDE_XVFB=1 exec "$root/tests/fltk/with_xvfb.sh" -- "$0" "$runs"
fi

timer="$root/build/default/bench/map_timer"
median() { sort -n | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
measure() {  # name, command...
    local name=$1; shift
    local maps=() rss=()
    "$timer" 500 "$@" >/dev/null  # warm the caches once
    for _ in $(seq 1 "$runs"); do
        read -r m r < <("$timer" 500 "$@")
        maps+=("$m"); rss+=("$r")
    done
    printf '| %s | %s | %s |\n' "$name" \
        "$(printf '%s\n' "${maps[@]}" | median)" \
        "$(printf '%s\n' "${rss[@]}" | median | awk '{printf "%.1f", $1 / 1024}')"
}

echo "| program | exec to mapped (ms, median of $runs) | peak RSS (MiB, median) |"
echo "|---|---|---|"
measure wuggle "$root/build/default/host/fltk/wuggle"
measure xmessage xmessage "You did not select a value!"
measure "zenity --error" zenity --error --text "You did not select a value!"
