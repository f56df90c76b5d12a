# Sourced, not run: the one way the scripts start a private X server.
# start_xvfb WORK SCREEN [Xvfb option ...]: starts Xvfb with one screen of SCREEN (WxH at 24
# bits, WxHxD at D bits) on a display number the server picks itself, so that runs side by
# side never collide, and keeps its notes (the number, the log) in the folder WORK. On success
# it sets xvfb_pid and exports DISPLAY; on failure it prints the server's log and returns 1.
# Stopping the server is the caller's: kill "$xvfb_pid".
start_xvfb() {
    local work=$1 screen=$2
    shift 2
    [[ $screen == *x*x* ]] || screen=${screen}x24
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp "$@" \
        3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 1 200); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
    if [ ! -s "$work/display" ]; then
        echo "Xvfb did not start:" >&2
        cat "$work/xvfb.log" >&2
        kill "$xvfb_pid" 2>/dev/null
        return 1
    fi
    export DISPLAY=":$(head -n1 "$work/display")"
}
