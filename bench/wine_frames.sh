#!/usr/bin/env bash
# The Windows program under Wine, each architecture beside minimal programs of the same
# architecture, side by side in one run, at 96 and 192 DPI: the time from exec to the last
# pixel, and how many distinct pictures the part of Wine's virtual desktop that the program
# changes goes through before its final one (2 ms screen reads of the desktop window; a whole
# window is 1). The minimal programs are built here: one window of the control window's size
# with its menu and what it holds as the system's own controls (bench/win32/one_window.cpp), as
# it is and with wuggle.exe's own manifest (DPI awareness and the rest, since what Wine does for
# a manifest is no work of the program's), and one message box (bench/win32/one_message_box.cpp).
# The virtual desktop is 1024x768 as many times larger as the density is, so that the whole
# control window is on it. Wine's server and desktop stay up between runs, so that what is
# timed is the program, not Wine's own start. Rounds alternate the programs; the table gives
# medians of RUNS rounds. Needs the windows and windows-i686 presets built.
# Usage: bench/wine_frames.sh [RUNS, default 7]; DPIS="96" measures at one density only;
# ARCHS="x86_64" measures one architecture only.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-7}
read -r -a archs <<<"${ARCHS:-x86_64 i686}"
tree() { [ "$1" = x86_64 ] && echo "$root/build/windows" || echo "$root/build/windows-$1"; }
for arch in "${archs[@]}"; do
    exe="$(tree "$arch")/host/win32/wuggle.exe"
    [ -f "$exe" ] || { echo "build the $arch windows preset first: $exe is missing" >&2; exit 1; }
done
cmake --build "$root/build/default" --target pixel_timer >/dev/null
timer="$root/build/default/bench/pixel_timer"

names=() commands=() wuggles=() windows=() manifested=()
for arch in "${archs[@]}"; do
    out=$(tree "$arch")
    rc="$out/bench-manifest.rc"
    printf '#include <windows.h>\nCREATEPROCESS_MANIFEST_RESOURCE_ID RT_MANIFEST "%s"\n' \
        "$out/host/win32/wuggle.exe.manifest" >"$rc"
    "$arch-w64-mingw32-windres" "$rc" -o "${rc%.rc}.o"
    for program in one_window one_message_box; do
        "$arch-w64-mingw32-g++" -O2 -municode -mwindows -static -o "$out/bench-$program.exe" \
            "$root/bench/win32/$program.cpp"
    done
    "$arch-w64-mingw32-g++" -O2 -municode -mwindows -static \
        -o "$out/bench-one_window-manifested.exe" "$root/bench/win32/one_window.cpp" "${rc%.rc}.o"
    wuggles+=(${#names[@]})
    names+=("wuggle.exe, $arch")
    commands+=("$out/host/win32/wuggle.exe")
    manifested+=(${#names[@]})
    names+=("one window, wuggle.exe's manifest, $arch")
    commands+=("$out/bench-one_window-manifested.exe")
    windows+=(${#names[@]})
    names+=("one window, $arch")
    commands+=("$out/bench-one_window.exe")
    names+=("one message box, $arch")
    commands+=("$out/bench-one_message_box.exe")
done
n=${#names[@]}

source "$root/scripts/windows/wine-env.sh"
largest=0
for dpi in ${DPIS:-96 192}; do [ "$dpi" -gt "$largest" ] && largest=$dpi; done
start_sized_display "$((1024 * largest / 96 + 64))x$((768 * largest / 96 + 64))"
prepare_prefix
median() { sort -n | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

# The density and the desktop's size go into the prefix; the server starts afresh to read them.
set_density() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    wine reg add 'HKCC\Software\Fonts' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default \
        /d "$((1024 * $1 / 96))x$((768 * $1 / 96))" /f >/dev/null 2>&1
    wineserver -k 2>/dev/null || true
    wineserver -w
}

for dpi in ${DPIS:-96 192}; do
    set_density "$dpi"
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
    size=$(xwininfo -id "$desktop" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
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
    echo "### $dpi DPI (desktop $size)"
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
    for a in $(seq 0 $((${#archs[@]} - 1))); do
        awk -v w="${completes[${wuggles[$a]}]}" -v f="${completes[${windows[$a]}]}" \
            -v m="${completes[${manifested[$a]}]}" -v r="$runs" -v name="${names[${wuggles[$a]}]}" \
            'BEGIN {printf "%s complete at %.2f x one window, %.2f x with the manifest (%d rounds)\n",
                    name, w / f, w / m, r}'
    done
done
set_density 96
