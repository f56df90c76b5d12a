#!/usr/bin/env bash
# When a person sees the windows, side by side in one run: on a private Xvfb (no window
# manager) at 96 and at 192 DPI, the time from exec to the control window being mapped and to
# its last pixel, and the peak resident memory, for wuggle, xmessage and a bare Xlib + Xft
# window (the floor); then the time from a tick's decision to a message box and to the crash
# dialog being complete, and from the Details click to the expanded dialog. Rounds alternate
# the programs; the table gives medians of RUNS rounds.
# Usage: bench/startup_memory.sh [RUNS, default 15]; DPIS="96" measures at one density only.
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
declare -A results
run_one() {  # index: appends "map complete rss" to the program's results
    local -a cmd
    command_of "$1"
    local line
    line=$("$timer" "${cmd[@]}") || { echo "${names[$1]}: no window came up" >&2; exit 1; }
    results[$1]+="$line"$'\n'
}

measure() {
    rounds "$runs"

    echo "| program | mapped (ms) | visually complete (ms) | peak RSS (MiB) |"
    echo "|---|---|---|---|"
    for i in 0 1 2; do
        printf '| %s | %s | %s | %s |\n' "${names[$i]}" "$(column $i 1)" "$(column $i 2)" \
            "$(column $i 3 | awk '{printf "%.1f", $1 / 1024}')"
    done
    echo
    echo "| wuggle's window, from the moment shown | mapped (ms) | visually complete (ms) |"
    echo "|---|---|---|"
    printf '| the control window, from exec | %s | %s |\n' "$(column 0 1)" "$(column 0 2)"
    printf '| a message box (Fatal Error, Abort/Retry/Ignore), from the tick'"'"'s decision | %s | %s |\n' \
        "$(column 3 1)" "$(column 3 2)"
    printf '| the crash dialog, from the tick'"'"'s decision | %s | %s |\n' "$(column 4 1)" \
        "$(column 4 2)"
    printf '| the crash dialog expanded, from the Details click | - | %s |\n' "$(column 5 2)"
    echo
    awk -v w="$(column 0 2)" -v b="$(column 2 2)" -v x="$(column 1 2)" \
        -v wr="$(column 0 3)" -v xr="$(column 1 3)" 'BEGIN {
            printf "control window complete: %.2f x the bare Xft window, %.2f x xmessage; ", w / b, w / x
            printf "peak memory %.2f x xmessage (%d rounds)\n", wr / xr, '"$runs"'
        }'
}

build_targets wuggle pixel_timer bare_xft window_probe
at_densities "${DPIS:-96 192}" "" measure
