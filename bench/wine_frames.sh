#!/usr/bin/env bash
# The Windows program under Wine, beside a minimal program that shows one message box (built
# here from bench/win32/one_message_box.cpp), side by side in one run, at 96 and 192 DPI: the
# time from exec to the last pixel, and how many distinct pictures the part of Wine's virtual
# desktop that the program changes goes through before its final one (2 ms screen reads of
# the desktop window; a whole window is 1). Wine's server and desktop stay up between runs, so
# that what is timed is the program, not Wine's own start. Rounds alternate the programs; the
# table gives medians of RUNS rounds. The minimal program runs twice: as it is, and with
# wuggle.exe's own manifest (DPI awareness and the rest), since what Wine does for a manifest
# is no work of the program's. Needs the windows preset built.
# Usage: bench/wine_frames.sh [RUNS, default 7]; DPIS="96" measures at one density only;
# EXES="a.exe b.exe" measures other builds of wuggle.exe beside each other. At 192 DPI the control window is larger than
# the 1024x768 desktop the tests use: what of it is on the desktop is measured.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-7}
read -r -a exes <<<"${EXES:-$root/build/windows/host/win32/wuggle.exe}"
for exe in "${exes[@]}"; do
    [ -f "$exe" ] || { echo "build the windows preset first: $exe is missing" >&2; exit 1; }
done
cmake --build "$root/build/default" --target pixel_timer >/dev/null
timer="$root/build/default/bench/pixel_timer"
floor="$root/build/windows/bench-one-message-box.exe"
x86_64-w64-mingw32-g++ -O2 -municode -mwindows -static -o "$floor" \
    "$root/bench/win32/one_message_box.cpp"
manifested="$root/build/windows/bench-one-message-box-manifested.exe"
rc="$root/build/windows/bench-one-message-box.rc"
printf '#include <windows.h>\nCREATEPROCESS_MANIFEST_RESOURCE_ID RT_MANIFEST "%s"\n' \
    "$root/build/windows/host/win32/wuggle.exe.manifest" >"$rc"
x86_64-w64-mingw32-windres "$rc" -o "${rc%.rc}.o"
x86_64-w64-mingw32-g++ -O2 -municode -mwindows -static -o "$manifested" \
    "$root/bench/win32/one_message_box.cpp" "${rc%.rc}.o"

source "$root/scripts/windows/wine-env.sh"
start_display
prepare_prefix
names=() commands=()
for exe in "${exes[@]}"; do
    if [ ${#exes[@]} -gt 1 ]; then names+=("$exe"); else names+=("$(basename "$exe")"); fi
    commands+=("$exe")
done
names+=("one message box, wuggle.exe's manifest" "one message box")
commands+=("$manifested" "$floor")
n=${#names[@]}
floor_index=$((n - 1))
manifested_index=$((n - 2))
median() { sort -n | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

for dpi in ${DPIS:-96 192}; do
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
        >/dev/null 2>&1
    wineserver -k 2>/dev/null || true
    wineserver -w
    wineserver -p
    # The desktop comes up with the first program and stays while the server does.
    wine cmd /c exit >/dev/null 2>&1 || true
    desktop=
    for _ in $(seq 1 100); do
        desktop=$(xwininfo -root -children 2>/dev/null | awk '/Wine desktop/ {print $1; exit}')
        [ -n "$desktop" ] && break
        sleep 0.1
    done
    [ -n "$desktop" ] || { echo "no Wine desktop came up" >&2; exit 1; }
    declare -A results=()
    for i in $(seq 0 $((n - 1))); do
        "$timer" --window "$desktop" wine "${commands[$i]}" >/dev/null 2>&1 || true
    done
    for round in $(seq 1 "$runs"); do
        for k in $(seq 0 $((n - 1))); do
            i=$(((round + k) % n))
            results[$i]+="$("$timer" --frames --window "$desktop" wine "${commands[$i]}")"$'\n'
        done
    done
    echo
    echo "### $dpi DPI"
    echo
    echo "| program, under Wine | visually complete (ms) | distinct frames of the window (median, max) |"
    echo "|---|---|---|"
    declare -a completes=()
    for i in $(seq 0 $((n - 1))); do
        completes[i]=$(printf '%s' "${results[$i]}" | awk 'NF {print $2}' | median)
        frames=$(printf '%s' "${results[$i]}" | awk 'NF {print $4}' | median)
        most=$(printf '%s' "${results[$i]}" | awk 'NF {if ($4 > m) m = $4} END {print m + 0}')
        printf '| %s | %s | %s, %s |\n' "${names[$i]}" "${completes[$i]}" "$frames" "$most"
    done
    echo
    for i in $(seq 0 $((manifested_index - 1))); do
        awk -v w="${completes[$i]}" -v f="${completes[$floor_index]}" \
            -v m="${completes[$manifested_index]}" -v r="$runs" -v name="${names[$i]}" \
            'BEGIN {printf "%s complete at %.2f x the minimal program, %.2f x with the manifest (%d rounds)\n",
                    name, w / f, w / m, r}'
    done
done
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
