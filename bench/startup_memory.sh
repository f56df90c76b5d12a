#!/usr/bin/env bash
# When a person sees the windows, side by side in one run: on a private Xvfb (no window
# manager) at 96 and at 192 DPI, the time from exec to the control window being mapped and to
# its last pixel, and the peak resident memory, for wuggle, xmessage and a bare Xlib + Xft
# window (the floor); then the time from a tick's decision to a message box and to the crash
# dialog being complete, and from the Details click to the expanded dialog. Each window's
# frames are recorded as well: how many distinct pictures it showed from the map to complete,
# and its first one's commonest colour and share of final pixels. Rounds alternate the
# programs; the table gives medians of RUNS rounds.
# Usage: bench/startup_memory.sh [RUNS, default 15]; DPIS="96" measures at one density only;
# BEFORE=DIR adds the wuggle and window_probe of another build tree (an older commit's
# build/default), measured in the same rounds and shown as "before".
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-15}
source "$root/bench/lib.sh"

bench="$root/build/default/bench"
timer="$bench/pixel_timer"
names=(wuggle xmessage "bare Xlib + Xft" "message box" "crash dialog" "crash details")
commands=(
    "$root/build/default/host/fltk/wuggle"
    "xmessage|You did not select a value!"
    "$bench/bare_xft"
    "--stamped|$bench/window_probe|box|15"
    "--stamped|$bench/window_probe|crash"
    "--stamped|$bench/window_probe|details"
)
if [ -n "${BEFORE:-}" ]; then
    names+=("wuggle, before" "message box, before" "crash dialog, before")
    commands+=(
        "$BEFORE/host/fltk/wuggle"
        "--stamped|$BEFORE/bench/window_probe|box|15"
        "--stamped|$BEFORE/bench/window_probe|crash"
    )
fi
declare -A results
run_one() {  # index: appends "map complete rss frames colour share" to the program's results
    local -a cmd
    command_of "$1"
    local line
    line=$("$timer" --frames --first "${cmd[@]}") ||
        { echo "${names[$1]}: no window came up" >&2; exit 1; }
    results[$1]+="$line"$'\n'
}

measure() {
    rounds "$runs"

    local controls=(0 1 2) boxes=(3 4) i
    [ -z "${BEFORE:-}" ] || controls=(6 0 1 2) boxes=(7 3 8 4)
    echo "| program | mapped (ms) | visually complete (ms) | frames (median, most) | first frame (commonest colour, % final) | peak RSS (MiB) |"
    echo "|---|---|---|---|---|---|"
    for i in "${controls[@]}"; do
        printf '| %s | %s | %s | %s | %s | %s |\n' "${names[$i]}" "$(column "$i" 1)" \
            "$(column "$i" 2)" "$(frames "$i")" "$(first_frame "$i")" \
            "$(column "$i" 3 | awk '{printf "%.1f", $1 / 1024}')"
    done
    echo
    echo "| wuggle's window, from the moment shown | mapped (ms) | visually complete (ms) | frames (median, most) | first frame |"
    echo "|---|---|---|---|---|"
    for i in "${boxes[@]}"; do
        printf '| %s, from the tick'"'"'s decision | %s | %s | %s | %s |\n' "${names[$i]}" \
            "$(column "$i" 1)" "$(column "$i" 2)" "$(frames "$i")" "$(first_frame "$i")"
    done
    printf '| the crash dialog expanded, from the Details click | - | %s | - | - |\n' "$(column 5 2)"
    echo
    awk -v w="$(column 0 2)" -v b="$(column 2 2)" -v x="$(column 1 2)" \
        -v wr="$(column 0 3)" -v xr="$(column 1 3)" 'BEGIN {
            printf "control window complete: %.2f x the bare Xft window, %.2f x xmessage; ", w / b, w / x
            printf "peak memory %.2f x xmessage (%d rounds)\n", wr / xr, '"$runs"'
        }'
    if [ -n "${BEFORE:-}" ]; then
        awk -v w="$(column 6 2)" -v b="$(column 2 2)" -v x="$(column 1 2)" 'BEGIN {
            printf "before: %.2f x the bare Xft window, %.2f x xmessage\n", w / b, w / x
        }'
    fi
}

# INDEX: the median and the most of the distinct frames the window showed.
frames() {
    printf '%s, %s' "$(column "$1" 4)" \
        "$(printf '%s' "${results[$1]}" | awk 'NF {if ($4 > m) m = $4} END {print m + 0}')"
}
# INDEX: the first frame's commonest colour as most rounds had it, and the median share of its
# pixels that were final.
first_frame() {
    printf '%s, %s %%' "$(printf '%s' "${results[$1]}" | awk 'NF {print $5}' | sort | uniq -c |
        sort -rn | awk 'NR == 1 {print $2}')" "$(column "$1" 6)"
}

build_targets wuggle pixel_timer bare_xft window_probe
at_densities "${DPIS:-96 192}" "" measure
