#!/usr/bin/env bash
# Two minutes of the shipped program at Small and 1/4 Second on a private X server, used from
# outside: every box answered, every crash dialog expanded and closed, and in each half minute
# twenty seconds in which boxes are left open so that ticks pile them up to the bound. The
# program must still run at the end, never show more boxes than the bound, keep bringing boxes
# (a crash dialog that would not close holds the ticks, and the user fails on it), and hold no
# more than 1 MiB more resident memory at the end than after the first minute.
# Usage: long_run.sh WUGGLE WUGGLE_USER
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

long_run() {
    local wuggle=$1 user=$2 first second rss1 rss2
    scratch
    "$wuggle" & app=$!
    "$user" go optSMALL optSEC1 || fail "could not start a run"
    first=$("$user" answer 60 20 30) || fail "first minute: $first"
    kill -0 "$app" 2>/dev/null || fail "the program died in the first minute"
    rss1=$(rss_kib "$app")
    second=$("$user" answer 60 20 30) || fail "second minute: $second"
    kill -0 "$app" 2>/dev/null || fail "the program died in the second minute"
    rss2=$(rss_kib "$app")
    echo "first minute:  $first; resident $rss1 KiB"
    echo "second minute: $second; resident $rss2 KiB"
    [ $((rss2 - rss1)) -le 1024 ] || fail "resident memory grew by $((rss2 - rss1)) KiB"
    echo "long run: passed"
}
on_xvfb -- long_run "$1" "$2"
