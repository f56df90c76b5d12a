#!/usr/bin/env bash
# Under a window manager that says every frame is as wide as a 32-bit cardinal goes, and
# changes its word five times a second, the program places its windows, runs and answers its
# boxes without fault; built with the sanitizers, without a single report of theirs. WUGGLE
# is the program with a fixed random stream, so that a box comes at the run's first tick and
# the crash dialog at its 22nd.
# Then, under a manager that tells one lie and holds it, before the windows map or after: the
# control window and the crash dialog, collapsed and expanded, stay wholly on the screen.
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
stop "$app"
app=''
for pid in "${helpers[@]}"; do stop "$pid"; done
helpers=()

# Fails unless every "x y w h" in $2 (after any word) lies wholly on the 1024x768 screen.
on_screen() {  # WHAT PLACES
    local line x y w h
    [ -n "$2" ] || fail "$1: no place seen"
    while read -r line; do
        read -r x y w h <<<"${line#[a-z]* }"
        if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + w)) -gt 1024 ] || [ $((y + h)) -gt 768 ]; then
            fail "$1: at $x $y $w $h, off the screen"
        fi
    done <<<"$2"
}

# The frame the manager claims is screen-sized on every side, on one side of each pair, or
# every side of the screen's width: none leaves the windows room, so none is taken.
held_lie() {  # WHEN LEFT RIGHT TOP BOTTOM
    local row="lie $2 $3 $4 $5 held from $1 the map" places
    "$manager" "$@" >"$work/manager.out" & helpers=($!)
    for _ in $(seq 1 100); do [ -s "$work/manager.out" ] && break; sleep 0.05; done
    [ -s "$work/manager.out" ] || fail "$row: the lying manager did not start"
    "$wuggle" 2>"$work/stderr" & app=$!
    places=$(timeout 20 "$user" places "$control_title" 1.5) || fail "$row: no control window"
    on_screen "$row, the control window" "$places"
    timeout 20 "$user" go optSMALL optSEC1 || fail "$row: could not start a run"
    places=$(timeout 60 "$user" dialog-places 1.5) || fail "$row: no crash dialog"
    on_screen "$row, the crash dialog" "$places"
    ! grep -E "runtime error|Sanitizer" "$work/stderr" || fail "$row: the sanitizers reported a fault"
    echo "$row: on the screen ($(tr '\n' ';' <<<"$places"))"
    stop "$app"
    app=''
    stop "${helpers[0]}"
    helpers=()
}
for when in before after; do
    held_lie "$when" 2147483647 2147483647 2147483647 2147483647
    held_lie "$when" 2147483647 0 2147483647 0
    held_lie "$when" 0 4294967295 0 4294967295
    held_lie "$when" 1024 1024 0 0
done
echo "hostile manager: passed"
