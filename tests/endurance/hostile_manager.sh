#!/usr/bin/env bash
# Under a window manager that says every frame is as wide as a 32-bit cardinal goes, and
# changes its word five times a second, the program places its windows, runs and answers its
# boxes without fault; built with the sanitizers, without a single report of theirs. WUGGLE
# is the program with a fixed random stream, so that a box comes at the run's first tick.
# Usage: hostile_manager.sh WUGGLE WUGGLE_USER HOSTILE_MANAGER
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
wuggle=$(realpath "$1") user=$(realpath "$2") manager=$(realpath "$3")
scratch
start_xvfb 1024x768 -dpi 96 || fail "no X server"

"$manager" >"$work/manager.out" & helpers+=($!)
for _ in $(seq 1 100); do [ -s "$work/manager.out" ] && break; sleep 0.05; done
[ -s "$work/manager.out" ] || fail "the lying manager did not start"

"$wuggle" 2>"$work/stderr" & app=$!
timeout 100 "$user" geometry "$control_title" >/dev/null || fail "no control window"
timeout 100 "$user" go optSMALL optSEC1 || fail "could not start a run"
met=$(timeout 30 "$user" answer 10) || fail "the boxes could not be answered"
echo "$met"
kill -0 "$app" 2>/dev/null || { wait "$app"; fail "the program ended (status $?): $(head -c 600 "$work/stderr")"; }
read -r _ boxes _ <<<"$met"
[ "$boxes" -gt 0 ] || fail "no box came ($met)"
! grep -E "runtime error|Sanitizer" "$work/stderr" || fail "the sanitizers reported a fault"
echo "hostile manager: passed"
