#!/usr/bin/env bash
# The control window over a display far away, side by side in one run: every program is
# started against x_delay_proxy, which forwards its connection to a private Xvfb (96 DPI, no
# window manager) holding the traffic DELAY_MS (default 5) each way. For wuggle, the bare
# Xlib + Xft floor and xmessage: the time from exec to the window mapped and to its last
# pixel, and how often each waited for an answer before its first pixel and after it, until it
# was ended; then the same for a tick's message box, alone and on top of seven boxes open
# already, and the crash dialog, from the tick's decision. Rounds alternate the programs; the
# table gives medians of RUNS rounds, and after it the waits of each program's last round, one
# per line.
# Usage: bench/remote_display.sh [RUNS, default 9]; DPIS="96 192" measures at both densities;
# BEFORE=DIR adds the wuggle and window_probe of another build tree (an older commit's
# build/default), measured in the same rounds and shown as "before".
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-9}
source "$root/bench/lib.sh"

bench="$root/build/default/bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
names=(wuggle "bare Xlib + Xft" xmessage "message box, the only one open"
    "message box, the 8th open" "crash dialog")
commands=(
    "$root/build/default/host/fltk/wuggle"
    "$bench/bare_xft"
    "xmessage|You did not select a value!"
    "--stamped|env|DISPLAY=:@|$bench/window_probe|box|15"
    "--stamped|env|DISPLAY=:@|$bench/window_probe|box|15|7"
    "--stamped|env|DISPLAY=:@|$bench/window_probe|crash"
)
if [ -n "${BEFORE:-}" ]; then
    names+=("wuggle, before" "message box, the only one open, before"
        "message box, the 8th open, before" "crash dialog, before")
    commands+=(
        "$BEFORE/host/fltk/wuggle"
        "--stamped|env|DISPLAY=:@|$BEFORE/bench/window_probe|box|15"
        "--stamped|env|DISPLAY=:@|$BEFORE/bench/window_probe|box|15|7"
        "--stamped|env|DISPLAY=:@|$BEFORE/bench/window_probe|crash"
    )
    controls=(6 0 1 2) boxes=(7 3 8 4 9 5)
else
    controls=(0 1 2) boxes=(3 4 5)
fi
declare -A results waits laters
run_one() {  # index: appends "map complete waits later-waits" to the program's results
    local -a cmd
    command_of "$1"
    rm -f "$work/log"
    local number proxy
    coproc PROXY { exec "$bench/x_delay_proxy" --delay-ms "${DELAY_MS:-5}" --log "$work/log"; }
    proxy=$PROXY_PID
    read -r number <&"${PROXY[0]}"
    local line
    if [ "${cmd[0]}" = --stamped ]; then
        cmd=("${cmd[@]//:@/:$number}")
    else
        cmd=(env DISPLAY=":$number" "${cmd[@]}")
    fi
    line=$("$bench/pixel_timer" "${cmd[@]}") ||
        { echo "${names[$1]}: no window came up" >&2; kill "$proxy"; exit 1; }
    kill "$proxy"
    wait "$proxy" || true
    # The connection that drew: the one with the most waits before its first pixel.
    local count
    count=$(awk '/^CONNECTION/ {if ($4 > m) m = $4} END {print m + 0}' "$work/log")
    local later
    later=$(awk -v m="$count" '/^CONNECTION/ {on = ($4 == m && !done); if (on) done = 1; next}
        on && /^  later / {n++} END {print n + 0}' "$work/log")
    results[$1]+="${line% *} $count $later"$'\n'
    waits[$1]=$(awk -v m="$count" '/^CONNECTION/ {on = ($4 == m && !done); if (on) done = 1; next}
        on && /^  wait / {sub(/^  wait /, ""); print}' "$work/log")
    laters[$1]=$(awk -v m="$count" '/^CONNECTION/ {on = ($4 == m && !done); if (on) done = 1; next}
        on && /^  later / {sub(/^  later /, ""); print}' "$work/log")
}

# HEADING INDEX...: a table of the programs' medians, one row each, under its own first column.
table() {
    local i
    echo "| $1 | mapped (ms) | visually complete (ms) | waits for a reply before the first pixel | after it, until ended |"
    echo "|---|---|---|---|---|"
    for i in "${@:2}"; do
        printf '| %s | %s | %s | %s | %s |\n' "${names[$i]}" "$(column "$i" 1)" "$(column "$i" 2)" \
            "$(column "$i" 3)" "$(column "$i" 4)"
    done
    echo
}

measure() {
    local i
    rounds "$runs"

    table "program, over the delayed link" "${controls[@]}"
    table "wuggle's window, from the tick's decision" "${boxes[@]}"
    awk -v w="$(column 0 2)" -v b="$(column 1 2)" -v x="$(column 2 2)" 'BEGIN {
        printf "control window complete: %.2f x the floor, %.2f x xmessage (%d rounds)\n", w / b, w / x, '"$runs"'
    }'
    if [ -n "${BEFORE:-}" ]; then
        awk -v w="$(column 6 2)" -v b="$(column 1 2)" 'BEGIN {
            printf "before: %.2f x the floor\n", w / b
        }'
    fi
    for i in $(seq 0 $((${#names[@]} - 1))); do
        echo
        echo "waits of ${names[$i]} before its first pixel (ms since connecting, request):"
        printf '%s\n' "${waits[$i]}" | sed 's/^/    /'
        echo "  and after it, until the program was ended:"
        printf '%s\n' "${laters[$i]}" | sed 's/^/    /'
    done
}

build_targets wuggle pixel_timer bare_xft x_delay_proxy window_probe
at_densities "${DPIS:-96}" ", ${DELAY_MS:-5} ms each way" measure
