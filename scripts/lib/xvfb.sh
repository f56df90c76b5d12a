# shellcheck shell=bash
# Sourced, not run: the one way the scripts start a private X server.

# start_xvfb SCREEN [Xvfb option ...]: starts Xvfb with one screen of SCREEN (WxH at 24 bits,
# WxHxD at D bits) on a display number the server picks itself, so that runs side by side never
# collide, and keeps its notes (the number, the log) in a folder of its own. On success it sets
# xvfb_pid and exports DISPLAY; on failure it prints the server's log and returns 1. The caller
# stops it with stop_xvfb, on every way out (an exit trap) where the script goes on after it.
start_xvfb() {
    local screen=$1
    shift
    [[ $screen == *x*x* ]] || screen=${screen}x24
    xvfb_work=$(mktemp -d)
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp "$@" \
        3>"$xvfb_work/display" 2>"$xvfb_work/xvfb.log" &
    xvfb_pid=$! xvfb_shell=$BASHPID
    for _ in $(seq 1 200); do
        [ -s "$xvfb_work/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
    if [ ! -s "$xvfb_work/display" ]; then
        echo "Xvfb did not start:" >&2
        cat "$xvfb_work/xvfb.log" >&2
        stop_xvfb
        return 1
    fi
    DISPLAY=":$(head -n1 "$xvfb_work/display")"
    export DISPLAY
}

# Stops the server start_xvfb started, if it still runs, and removes its folder; does nothing
# the second time, nor in a subshell of the shell that started it (whose exit trap may call
# it): a server already reaped there may have left its pid to another process.
stop_xvfb() {
    [ "${xvfb_shell:-}" = "$BASHPID" ] || return 0
    if [ -n "${xvfb_pid:-}" ]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    [ -z "${xvfb_work:-}" ] || rm -rf "$xvfb_work"
    xvfb_pid='' xvfb_work='' xvfb_shell=''
    return 0
}

# on_xvfb [--dpi N] [--screen WxH[xD]] -- COMMAND [ARG ...]: runs COMMAND, a program or a
# function of the script, in a subshell on a private server (96 DPI and 1024x768 unless given),
# then stops the server; returns COMMAND's status, or 1 when no server came up. The server keeps
# root properties (the resource database) after the client that set them goes (-noreset).
# COMMAND's own exit trap, where it sets one, runs before the server stops.
on_xvfb() {
    local dpi=96 screen=1024x768
    while [ $# -gt 0 ]; do
        case "$1" in
            --dpi) dpi=$2; shift 2 ;;
            --screen) screen=$2; shift 2 ;;
            --) shift; break ;;
            *) break ;;
        esac
    done
    start_xvfb "$screen" -dpi "$dpi" -noreset || return 1
    # The command runs with the caller's errexit, and the server stops however it ends.
    local errexit=+e status
    [[ $- == *e* ]] && errexit=-e
    set +e
    (
        set "$errexit"
        "$@"
    )
    status=$?
    set "$errexit"
    stop_xvfb
    return $status
}
