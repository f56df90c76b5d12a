#!/usr/bin/env bash
# Whether the program's memory stays flat over a long run: the shipped wuggle at the fastest
# pace (Small, 1/4 Second) on a private Xvfb with no window manager, used from outside by
# wuggle_user, which answers every box, expands and closes every crash dialog, and in each half
# minute leaves boxes open for twenty seconds so that ticks pile them up to the bound. After each
# minute: the resident memory (and of it the anonymous pages, the heap and stacks, and the pages of
# files, the program's and its libraries' code and data), and what the user met in that minute (boxes shown and answered,
# crash dialogs), which shows the run was alive; at the end the most the resident memory rose
# above its figure after the first minute. Fails if the program dies or the run stops: a minute
# with no box answered and no crash dialog closed.
# Usage: bench/rss_over_time.sh [MINUTES, default 10]; WUGGLE=FILE measures another build's
# program (the user stays this tree's).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
minutes=${1:-10}
source "$root/bench/lib.sh"
source "$root/tests/endurance/lib.sh"

if [ -z "${WUGGLE:-}" ]; then
    build_targets wuggle wuggle_user
    WUGGLE=$root/build/default/host/fltk/wuggle
else
    build_targets wuggle_user
fi
user=$root/build/default/tests/endurance/wuggle_user

measure() {
    local first='' most=0 minute rss anon file met
    "$WUGGLE" 2>/dev/null &
    app=$!
    trap 'kill "$app" 2>/dev/null || true' EXIT
    "$user" go optSMALL optSEC1 >/dev/null || { echo "could not start a run" >&2; return 1; }
    echo "| minute | RSS (KiB) | above minute 1 (KiB) | anonymous (KiB) | files (KiB) | what the user met in the minute |"
    echo "|---|---|---|---|---|---|"
    for minute in $(seq 1 "$minutes"); do
        met=$("$user" answer 60 20 30) || { echo "minute $minute: $met" >&2; return 1; }
        kill -0 "$app" 2>/dev/null || { echo "the program died in minute $minute" >&2; return 1; }
        [[ $met =~ answered\ 0\  && $met =~ closes\ 0$ ]] &&
            { echo "minute $minute: nothing answered, the run has stopped: $met" >&2; return 1; }
        rss=$(rss_kib "$app")
        anon=$(awk '/^RssAnon:/ { print $2 }' "/proc/$app/status")
        file=$(awk '/^RssFile:/ { print $2 }' "/proc/$app/status")
        [ -n "$first" ] || first=$rss
        [ $((rss - first)) -le "$most" ] || most=$((rss - first))
        echo "| $minute | $rss | $((rss - first)) | $anon | $file | $met |"
    done
    echo
    echo "Most above minute 1: $most KiB"
}
on_xvfb -- measure
