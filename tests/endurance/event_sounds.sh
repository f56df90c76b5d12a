#!/usr/bin/env bash
# What the program plays as its boxes and its crash dialog appear, heard through a private
# PulseAudio with a null sink, and what it does when sound cannot be had. The program's
# scripted stream brings an Abort, Retry, Ignore box at the first tick and the crash dialog at
# the sixteenth; the box is answered so that a follow-up comes, and the dialog closed.
# - A server: each window's sound reaches the server as an event sound, from the theme's file
#   for its icon, with the window as its source; the first box's sound, recorded from the sink, is the theme's
#   dialog-error, by length and level.
# - An exclamation follow-up plays the theme's dialog-warning.
# - No server, the server killed mid-run (before the crash dialog), a server that takes the
#   connection and never answers (stopped): every window still comes and the run goes on, with at most one line
#   on standard error.
# - The desktop's settings manager turns event sounds off: the server hears nothing.
# - The switch turned during the run, by the manager or by managers coming and going, holds
#   from the next window on.
# Usage: event_sounds.sh SCRIPTED_WUGGLE WUGGLE_USER SETTINGS_MANAGER
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
wuggle=$(realpath "$1") user=$(realpath "$2") manager=$(realpath "$3")
theme=/usr/share/sounds/freedesktop/stereo
picks=(8 0 0 0 0 0 0 0 0 0 0 0 0 0 0 51)

# The sounds the server in DIR has played to their end, in the order they began: "ROLE FILE".
played() {
    awk -F'"' '/Created input [0-9]+ / { split($1, w, " "); cur = w[6]; order[++n] = cur }
               /media\.role = / { role[cur] = $2 } /media\.filename = / { file[cur] = $2 }
               /Freeing input [0-9]+ / { split($1, w, " "); freed[w[6]] = 1 }
               END { for (i = 1; i <= n; ++i) if (freed[order[i]]) print role[order[i]], file[order[i]] }' "$1/log"
}

# wait_played DIR N: waits up to 20 s until the server in DIR has played N sounds to their end.
wait_played() {
    for _ in $(seq 1 400); do
        [ "$(played "$1" | wc -l)" -ge "$2" ] && return 0
        sleep 0.05
    done
    return 1
}

# The seconds of FILE from its first audible sample to its last.
audible_length() {
    sox "$1" -n silence 1 0.001 0.2% reverse silence 1 0.001 0.2% reverse stat 2>&1 |
        awk '/^Length/ { print $3 }'
}

# start_program NAME SERVER: the program with the sound server SERVER (a socket's path), its
# standard error into $work/NAME.stderr; sets app.
start_program() {
    mkdir -p "$work/$1.home"
    HOME=$work/$1.home XDG_CONFIG_HOME=$work/$1.home PULSE_SERVER=unix:$2 \
        "$wuggle" --go "${picks[@]}" 2>"$work/$1.stderr" &
    app=$!
}

# answer_box ANSWER FOLLOW_UP: presses the box's button with the access key ANSWER, then OK
# on the follow-up box so titled.
answer_box() {
    "$user" key "Fatal Error" "$1" alt || fail "no box came"
    "$user" key "$2" Return || fail "no follow-up \"$2\" came"
}

# finish NAME: the crash dialog comes, is opened and closed, the program still runs and said
# at most one line.
finish() {
    "$user" geometry MSPUB >/dev/null || fail "$1: no crash dialog came"
    "$user" answer 2 >/dev/null || fail "$1: the crash dialog could not be closed"
    kill -0 "$app" 2>/dev/null || fail "$1: the program ended"
    stop "$app"
    app=''
    local lines
    lines=$(wc -l <"$work/$1.stderr")
    echo "$1: said $lines line(s): $(head -c 200 "$work/$1.stderr")"
    [ "$lines" -le 1 ] || fail "$1: more than one line on standard error"
}

with_server() {
    local dir=$work/server
    start_server "$dir"
    parec --server="unix:$dir/native" -d null.monitor --latency-msec=10 --file-format=wav \
        "$work/first.wav" &
    local recorder=$!
    helpers+=("$recorder")
    start_program with_server "$dir/native"
    wait_played "$dir" 1 || fail "the box's sound did not play"
    # What the sink played up to then has reached the file once a further 0.3 s has.
    local size
    size=$(stat -c %s "$work/first.wav")
    for _ in $(seq 1 400); do
        [ "$(stat -c %s "$work/first.wav")" -gt $((size + 44100 * 4 * 3 / 10)) ] && break
        sleep 0.05
    done
    stop "$recorder"
    answer_box r "OLE32.DLL Recovered"
    wait_played "$dir" 2 || fail "the follow-up's sound did not play"
    "$user" geometry MSPUB >/dev/null || fail "no crash dialog came"
    wait_played "$dir" 3 || fail "the crash dialog's sound did not play"
    finish with_server
    [ ! -s "$work/with_server.stderr" ] || fail "a line on standard error with a server"

    # In the order they came: the box, its follow-up, the crash dialog.
    local expected
    expected=$(printf '%s\n' dialog-error dialog-information dialog-error |
        awk -v t="$theme" '{ print "event", t "/" $1 ".oga" }')
    [ "$(played "$dir")" = "$expected" ] ||
        fail "played $(played "$dir" | tr '\n' ';'), not $(tr '\n' ';' <<<"$expected")"
    grep -q 'window\.x11\.xid = "[1-9][0-9]*"' "$dir/log" || fail "no window named as the source"
    grep -q "window\.x11\.display = \"$DISPLAY\"" "$dir/log" ||
        fail "the display is not named as the source's"

    # The first box's sound alone, as the sink heard it: as long and as loud as the theme's.
    local want got
    want=$(sox "$theme/dialog-error.oga" -n stat 2>&1 | awk '/^Maximum amplitude/ { print $3 }')
    got=$(sox "$work/first.wav" -n stat 2>&1 | awk '/^Maximum amplitude/ { print $3 }')
    awk -v w="$want" -v g="$got" 'BEGIN { exit !(g > w * 0.9 && g < w * 1.1) }' ||
        fail "the recorded sound peaks at $got, the theme's at $want"
    want=$(audible_length "$theme/dialog-error.oga")
    got=$(audible_length "$work/first.wav")
    awk -v w="$want" -v g="$got" 'BEGIN { exit !(g > w - 0.05 && g < w + 0.05) }' ||
        fail "the recorded sound lasts $got s, the theme's $want s"
    echo "with a server: played $(played "$dir" | awk '{ print $2 }' | tr '\n' ' ')"
}

no_server() {
    start_program no_server "$work/nowhere/native"
    answer_box r "OLE32.DLL Recovered"
    finish no_server
}

server_killed() {
    local dir=$work/killed
    start_server "$dir"
    start_program server_killed "$dir/native"
    answer_box a "Corrupt Files Deleted"
    wait_played "$dir" 2 || fail "the box's and its follow-up's sounds did not play"
    [ "$(played "$dir")" = "$(printf 'event %s\n' "$theme/dialog-error.oga" \
        "$theme/dialog-warning.oga")" ] ||
        fail "played $(played "$dir" | tr '\n' ';'), not the error's and the warning's"
    kill -KILL "$server"
    wait "$server" 2>/dev/null
    finish server_killed
}

server_hangs() {
    local dir=$work/hung
    start_server "$dir"
    kill -STOP "$server"
    start_program server_hangs "$dir/native"
    answer_box a "Corrupt Files Deleted"
    finish server_hangs
    kill -CONT "$server"
}

turned_off() {
    local dir=$work/off
    start_server "$dir"
    "$manager" 0 >"$work/manager.out" &
    local settings=$!
    helpers+=("$settings")
    for _ in $(seq 1 200); do
        grep -q ready "$work/manager.out" && break
        sleep 0.05
    done
    grep -q ready "$work/manager.out" || fail "the settings manager did not start"
    start_program turned_off "$dir/native"
    answer_box r "OLE32.DLL Recovered"
    finish turned_off
    stop "$settings"
    ! grep -q "Created input" "$dir/log" || fail "sounds played with event sounds turned off"
}

# start_manager NAME VALUE: a settings manager publishing VALUE, its commands written through
# the descriptor in manager_in[NAME], its answers in $work/NAME.out; waits until it is ready.
declare -A manager_in
start_manager() {
    mkfifo "$work/$1.in"
    "$manager" "$2" <"$work/$1.in" >>"$work/$1.out" &
    helpers+=("$!")
    local fd
    exec {fd}>"$work/$1.in"
    manager_in[$1]=$fd
    wait_line "$1" ready || fail "the settings manager $1 did not start"
}

# wait_line NAME ANSWER: waits up to 10 s until the manager NAME's newest answer is ANSWER.
wait_line() {
    for _ in $(seq 1 200); do
        [ "$(tail -n 1 "$work/$1.out" 2>/dev/null)" = "$2" ] && return 0
        sleep 0.05
    done
    return 1
}

# tell_manager NAME COMMAND ANSWER: the manager carries out COMMAND and has said ANSWER, so
# the server has sent on what the command changed before anything the script does next.
tell_manager() {
    : >"$work/$1.out"
    echo "$2" >&"${manager_in[$1]}"
    wait_line "$1" "$3" || fail "the settings manager $1 did not answer \"$2\""
}

# The switch turned while the program runs, each change heard at the next window: the manager
# rewrites its settings (off, then on), a new manager takes over saying off, and that manager
# goes, leaving none. Each silent window is followed by one that plays, so a sound that should
# not have been would show in the order heard. The script's picks bring a second Abort, Retry,
# Ignore box at the tick after the crash dialog's, once that dialog is closed.
switched_mid_run() {
    local dir=$work/switched
    start_server "$dir"
    start_manager first 1
    picks+=(8)
    start_program switched_mid_run "$dir/native"
    wait_played "$dir" 1 || fail "the box's sound did not play with sounds on"
    tell_manager first 0 "set 0"
    "$user" key "Fatal Error" r alt || fail "no box came"
    "$user" geometry "OLE32.DLL Recovered" >/dev/null || fail "no follow-up came"
    tell_manager first 1 "set 1"
    "$user" key "OLE32.DLL Recovered" Return || fail "the follow-up could not be answered"
    "$user" geometry MSPUB >/dev/null || fail "no crash dialog came"
    wait_played "$dir" 2 || fail "the crash dialog's sound did not play once sounds were back on"
    start_manager second 0
    "$user" key MSPUB space || fail "the crash dialog could not be closed"
    "$user" geometry "Fatal Error" >/dev/null || fail "no second box came"
    tell_manager second end gone
    "$user" key "Fatal Error" a alt || fail "the second box could not be answered"
    wait_played "$dir" 3 || fail "the follow-up's sound did not play once no manager ran"
    "$user" key "Corrupt Files Deleted" Return || fail "the second follow-up could not be answered"
    unset 'picks[-1]'
    kill -0 "$app" 2>/dev/null || fail "the program ended"
    stop "$app"
    app=''
    local expected
    expected=$(printf 'event %s\n' "$theme/dialog-error.oga" "$theme/dialog-error.oga" \
        "$theme/dialog-warning.oga")
    [ "$(played "$dir")" = "$expected" ] ||
        fail "heard $(played "$dir" | tr '\n' ';'), not the first box, the crash dialog and the last follow-up"
    [ ! -s "$work/switched_mid_run.stderr" ] || fail "a line on standard error as the switch turned"
    echo "switched mid-run: heard $(played "$dir" | awk '{ print $2 }' | tr '\n' ' ')"
}

event_sounds() {
    scratch
    for f in dialog-error dialog-warning dialog-information; do
        [ -f "$theme/$f.oga" ] || fail "the sound theme has no $f"
    done
    with_server
    no_server
    server_killed
    server_hangs
    turned_off
    switched_mid_run
    echo "event sounds: passed"
}
on_xvfb -- event_sounds
