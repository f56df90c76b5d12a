#!/usr/bin/env bash
# How much CPU the shipped program uses while it waits: 60 s in its control window, then
# 60 s of a run at Super (1 to 1000) and 1/4 Second, started by clicks through XTest, with
# any box that comes up answered. The goal is at most 0.1 % of one core in each: the program
# sleeps between events and never polls.
# Usage: bench/idle_cpu.sh [BUILD_DIR [SECONDS]]   (default build/default, 60 s; build first)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/titles.sh"
source "$root/scripts/lib/xvfb.sh"
build=$(realpath "${1:-$root/build/default}")
seconds=${2:-60}
wuggle=$build/host/fltk/wuggle
user=$build/tests/endurance/wuggle_user
for f in "$wuggle" "$user"; do
    [ -x "$f" ] || { echo "missing $f: build the default preset first" >&2; exit 1; }
done

# CPU time of a process in nanoseconds: the scheduler's own count where the kernel keeps one,
# else user and system time in clock ticks.
cpu_ns() {
    if [ -r "/proc/$1/schedstat" ]; then
        cut -d" " -f1 "/proc/$1/schedstat"
    else
        awk -v hz="$(getconf CLK_TCK)" '{ print ($14 + $15) * 1000000000 / hz }' "/proc/$1/stat"
    fi
}
report() {  # WHAT BEFORE AFTER
    awk -v what="$1" -v ns=$(($3 - $2)) -v s="$seconds" 'BEGIN {
        printf "%-40s %8.2f ms CPU over %d s = %.4f %% of one core (goal 0.1 %%)\n",
            what, ns / 1e6, s, ns / 1e7 / s }'
}

measure() {
    local a b
    "$wuggle" & app=$!
    trap 'kill "$app" 2>/dev/null' EXIT
    "$user" geometry "$control_title" >/dev/null
    sleep 2
    a=$(cpu_ns "$app"); sleep "$seconds"; b=$(cpu_ns "$app")
    report "waiting in the control window:" "$a" "$b"
    "$user" go optSUPER optSEC1 || { echo "could not start a run" >&2; exit 1; }
    sleep 1
    # At Super a box comes one tick in a thousand, so a quiet minute is no sign of a stopped
    # run; the one thing that stops it, a crash dialog left open, fails the answering.
    a=$(cpu_ns "$app")
    "$user" answer "$seconds" --quiet 0 >/dev/null || { echo "the run could not be used" >&2; exit 1; }
    b=$(cpu_ns "$app")
    kill -0 "$app" || { echo "the program ended during the run" >&2; exit 1; }
    report "running at Super, 1/4 Second:" "$a" "$b"
}
on_xvfb -- measure
