#!/usr/bin/env bash
# The X server goes away in the middle of a run, with boxes open: the shipped program must
# end by itself, with a non-zero status of its own rather than a signal, and leave no core
# dump. The script starts its own server (on a display number the server picks) since it has
# to end it.
# Usage: display_gone.sh WUGGLE WUGGLE_USER
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
wuggle=$(realpath "$1") user=$(realpath "$2")
scratch
start_xvfb 1024x768 -dpi 96 || fail "no X server"

cd "$work" || fail "no scratch folder"
ulimit -c unlimited
"$wuggle" 2>"$work/stderr" & app=$!
timeout 100 "$user" go optSMALL optSEC1 || fail "could not start a run"
# Left unanswered for a while, the ticks open boxes on top of each other.
timeout 20 "$user" answer 8 8 100 || fail "the run misbehaved before the server went"
kill -0 "$app" 2>/dev/null || fail "the program died before the server went"

stop_xvfb
wait_gone "$app" 10 || fail "the program still runs 10 s after its display went away"
wait "$app"
status=$?
app=''
echo "status $status; said: $(head -c 300 "$work/stderr")"
[ "$status" -ne 0 ] || fail "the program ended with status 0 without its display"
[ "$status" -lt 128 ] || fail "the program was killed by signal $((status - 128))"
cores=$(find "$work" -maxdepth 1 -name 'core*')
[ -z "$cores" ] || fail "core dump left behind: $cores"
echo "display gone: passed"
