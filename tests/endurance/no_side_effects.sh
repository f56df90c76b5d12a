#!/usr/bin/env bash
# The shipped program under strace, from start-up to end, twice: a run (Go at Small and 1/4
# Second, twenty seconds of ticks with every box answered, then the end from outside, the
# only end a run has) and a start-up ended by "Enough! I Quit!". Neither may open a file for
# writing or make, remove, rename or change one; open a socket but the display's and, in the
# run, whose boxes sound, the sound server's (a private PulseAudio, whose client cookie the
# session already has, as a desktop's sound server leaves it); start a program (no execve
# after its own, no process forked; threads would be allowed); or read a file of its own (one
# named after it, or one in its working folder). The start-up ended by Quit shows no box and
# reaches no sound server.
# Usage: no_side_effects.sh WUGGLE WUGGLE_USER
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
wuggle=$(realpath "$1") user=$(realpath "$2")

# TRACE PHASE: finds in TRACE what the program may not do, and says it, as a failure of PHASE.
check_trace() {
    local trace=$1 name=$2 sound=$3 display=${DISPLAY#:} failed=0
    display=${display%%.*}
    calls() { grep -E "^[0-9]+ +($1)\\(" "$trace"; }
    report() {
        [ -z "$2" ] && return
        echo "FAIL ($name): $1:" >&2
        printf '%s\n' "$2" | head -n 5 >&2
        failed=1
    }
    [ -s "$trace" ] || report "no trace" "(empty)"
    report "a file opened for writing" \
        "$(calls "open|openat|openat2" | grep -E "$writing_flags")"
    report "a file made, removed, renamed or changed" "$(calls "$changing_calls")"
    report "a socket other than a local one" "$(calls socket | grep -v "socket(AF_UNIX,")"
    report "a connection other than to the display and the sound server" \
        "$(calls connect | grep -vE "sun_path=@?\"/tmp/\\.X11-unix/X$display\"" |
            grep -vF "sun_path=\"$sound\"")"
    report "a socket that serves" "$(calls "bind|listen|accept|accept4")"
    report "a process forked" "$(calls "fork|vfork")"
    report "a process cloned" "$(calls "clone|clone3" | grep -v CLONE_THREAD)"
    report "a program started" "$(calls "execve|execveat" | tail -n +2)"
    report "a file of its own read" "$(calls "open|openat|openat2|access|faccessat|faccessat2|stat|lstat|newfstatat|statx|readlink|readlinkat" |
        grep -v "^[0-9]* *execve" | grep -iE '\(([A-Z_]+, )?"([^/"][^"]*|[^"]*wuggle[^"]*)"')"
    calls execve | head -n 1 | grep -q . || report "no start-up traced" "(none)"
    calls connect | grep -q . || report "no connection to the display traced" "(none)"
    return $failed
}

no_side_effects() {
    local answers status failed=0
    scratch
    cd "$work" || fail "no scratch folder"

    # The session's sound server, and the cookie its clients share, made as the server makes it.
    start_server "$work/sound"
    mkdir -p "$work/config/pulse"
    head -c 256 /dev/urandom >"$work/config/pulse/cookie"
    local sound=(PULSE_SERVER="unix:$work/sound/native" XDG_CONFIG_HOME="$work/config")

    traced "$work/run.trace" %file,%network,%process "${sound[@]}"
    "$user" go optSMALL optSEC1 || { stop "$tracer"; fail "could not start a run"; }
    answers=$("$user" answer 20) || { stop "$tracer"; fail "answering: $answers"; }
    echo "run: $answers"
    app=$(ps -o pid= --ppid "$tracer" | tr -d " ")
    [ -n "$app" ] || fail "the program was gone before its end"
    kill -TERM "$app"
    app=''
    wait_gone "$tracer" 10 || { stop "$tracer"; fail "the traced run did not end"; }

    traced "$work/quit.trace" %file,%network,%process "${sound[@]}"
    "$user" click cmdQUIT || { stop "$tracer"; fail "could not press Quit"; }
    wait_gone "$tracer" 10 || { stop "$tracer"; fail "Quit did not end the program"; }
    wait "$tracer"
    status=$?
    [ $status -eq 0 ] || fail "Quit ended the program with status $status"

    check_trace "$work/run.trace" run "$work/sound/native" || failed=1
    check_trace "$work/quit.trace" quit "" || failed=1
    grep -qF "sun_path=\"$work/sound/native\"" "$work/run.trace" ||
        { echo "FAIL (run): the boxes never reached the sound server" >&2; failed=1; }
    [ $failed -eq 0 ] || exit 1
    echo "no side effects: passed"
}
on_xvfb -- no_side_effects
