# shellcheck shell=bash
# Shared by the scripts of this folder; sourced, not run. It brings fail, the window titles and
# the private X server's start_xvfb and on_xvfb with it.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/fail.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/titles.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xvfb.sh"

# Resident memory of a process in KiB.
rss_kib() {
    awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"
}

# Waits up to $2 seconds for process $1 to end; status 0 if it did.
wait_gone() {
    for _ in $(seq 1 $(($2 * 20))); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.05
    done
    ! kill -0 "$1" 2>/dev/null
}

# Ends process $1, which this script started, and reaps it.
stop() {
    kill "$1" 2>/dev/null
    wait_gone "$1" 5 || kill -KILL "$1" 2>/dev/null
    wait "$1" 2>/dev/null
    return 0
}

# A scratch folder in $work, and on any way out the program ($app), any helpers of the script
# (the pids in $helpers) and the X server the script started itself, if it did, stopped in that
# order, and the folder removed.
scratch() {
    work=$(mktemp -d)
    app='' helpers=()
    trap clean_up EXIT
}
clean_up() {
    local pid
    [ -n "$app" ] && stop "$app"
    for pid in "${helpers[@]}"; do stop "$pid"; done
    stop_xvfb
    rm -rf "$work"
}

# The calls that make, remove, rename or change a file, and the flags with which an open
# writes one: strace's names, as alternatives for grep -E.
# shellcheck disable=SC2034 # for the scripts that source this file
changing_calls="creat|mkdir|mkdirat|rmdir|unlink|unlinkat|rename|renameat|renameat2|link|linkat|symlink|symlinkat|chmod|fchmodat|chown|lchown|fchownat|truncate|utime|utimes|utimensat|futimesat|mknod|mknodat"
# shellcheck disable=SC2034 # for the scripts that source this file
writing_flags="O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND|O_TMPFILE"

# traced TRACE CALLS [VAR=VALUE ...]: starts $wuggle in the background under strace, which
# writes the calls of CALLS (as strace's -e trace= takes them) that the program and any child
# of it make to TRACE. The variables are set for the program; strace_as (-u USER) says whom it
# runs as, where set. Sets tracer to strace's pid.
strace_as=()
traced() {
    local trace=$1 calls=$2
    shift 2
    env "$@" strace "${strace_as[@]}" -f -qq -o "$trace" -e trace="$calls" "${wuggle:?}" &
    tracer=$!
}

# Presses Quit in the control window of the program that $tracer traces, once the window
# shows, and waits up to 10 s for the program to end; sets quit_geometry to the window's
# "x y w h". Status 1, with what went wrong on standard error and the program stopped, where no
# window came or Quit did not end it.
quit_traced() {
    # shellcheck disable=SC2034 # for the caller
    quit_geometry=$("${user:?}" geometry "$control_title") ||
        { stop "$tracer"; echo "no control window" >&2; return 1; }
    "$user" click cmdQUIT
    wait_gone "$tracer" 10 || { stop "$tracer"; echo "Quit did not end the program" >&2; return 1; }
}

# start_server DIR: a PulseAudio of the script's own in DIR with one null sink, its socket
# DIR/native, its log DIR/log; sets server and adds it to the helpers that scratch stops.
start_server() {
    local dir=$1
    mkdir -p "$dir/home" "$dir/runtime"
    chmod 700 "$dir/runtime"
    HOME=$dir/home XDG_RUNTIME_DIR=$dir/runtime XDG_CONFIG_HOME=$dir/home \
        pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
        --log-target=stderr --log-level=info -L module-null-sink \
        -L "module-native-protocol-unix socket=$dir/native auth-anonymous=1" 2>"$dir/log" &
    server=$!
    helpers+=("$server")
    for _ in $(seq 1 200); do
        PULSE_SERVER=unix:$dir/native pactl info >/dev/null 2>&1 && return 0
        kill -0 "$server" 2>/dev/null || break
        sleep 0.05
    done
    cat "$dir/log" >&2
    fail "the sound server did not start"
}
