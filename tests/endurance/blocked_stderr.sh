#!/usr/bin/env bash
# The shipped program with a standard error that cannot take a line: a pipe filled to the brim
# whose reader reads nothing, a pipe whose reader has gone, or a closed stream. The libraries
# write to it all the same: fontconfig warns of a configuration file that is not there, and
# Xlib would tell of a display that went away. Neither may hold up the program: with the
# warning, the control window answers Go (nothing chosen) with its "No Value!" box; with its X
# server ended, the program ends by itself with status 1.
# Usage: blocked_stderr.sh WUGGLE WUGGLE_USER
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
wuggle=$(realpath "$1") user=$(realpath "$2")
scratch
cd "$work" || fail "no scratch folder"

# start_with_stderr KIND [VAR=VALUE ...]: starts $wuggle in the background with the variables
# set and standard error of KIND (full, broken, closed); sets app. A full pipe is held open,
# unread, on descriptor 5 until the caller's end_row.
start_with_stderr() {
    local kind=$1
    shift
    rm -f "$work/pipe"
    case $kind in
        full)
            mkfifo "$work/pipe"
            exec 5<>"$work/pipe"  # a reader that never reads
            # Written without waiting until the pipe takes no more.
            dd if=/dev/zero of="$work/pipe" bs=4096 count=1024 oflag=nonblock 2>/dev/null
            env "$@" "$wuggle" 2>"$work/pipe" 5<&- &
            app=$!
            ;;
        broken)
            mkfifo "$work/pipe"
            env "$@" "$wuggle" 2>"$work/pipe" &
            app=$!
            exec 5<"$work/pipe"  # lets the program's open of the pipe through, then goes
            exec 5<&-
            ;;
        closed)
            env "$@" "$wuggle" 2>&- &
            app=$!
            ;;
    esac
}

end_row() {
    [ -n "$app" ] && stop "$app"
    app=''
    exec 5<&-
}

# The control window answers Go while fontconfig's warning has nowhere to go.
answers_go() {  # KIND
    start_with_stderr "$1" FONTCONFIG_FILE="$work/no-such-fonts.conf"
    timeout 20 "$user" geometry "$control_title" >/dev/null ||
        fail "fontconfig warning, stderr $1: no control window"
    timeout 20 "$user" click cmdGO || fail "fontconfig warning, stderr $1: could not press Go"
    timeout 20 "$user" geometry "No Value!" >/dev/null ||
        fail "fontconfig warning, stderr $1: Go brought no \"No Value!\" box: the program is held up"
    echo "fontconfig warning, stderr $1: the control window answers"
    end_row
}

# The program ends with status 1 when its X server goes.
ends_without_display() {  # KIND
    start_xvfb 1024x768 -dpi 96 || fail "no X server"
    start_with_stderr "$1"
    timeout 20 "$user" geometry "$control_title" >/dev/null ||
        fail "X server ended, stderr $1: no control window"
    stop_xvfb
    wait_gone "$app" 20 || fail "X server ended, stderr $1: the program still runs 20 s after"
    wait "$app"
    local status=$?
    app=''
    [ "$status" -eq 1 ] || fail "X server ended, stderr $1: status $status, want 1"
    echo "X server ended, stderr $1: status 1"
    end_row
}

start_xvfb 1024x768 -dpi 96 || fail "no X server"
for kind in full broken closed; do answers_go "$kind"; done
stop_xvfb
for kind in full broken closed; do ends_without_display "$kind"; done
echo "blocked standard error: passed"
