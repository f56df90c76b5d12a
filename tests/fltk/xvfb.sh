# Sourced by the display tests; not run.
# start_xvfb WORK SCREEN DPI [Xvfb option ...]: starts a private Xvfb on a display number the
# server picks itself, writing its notes into the folder WORK. On success it sets xvfb_pid and
# exports DISPLAY; on failure it prints the server's log and returns 1.
start_xvfb() {
    local work=$1 screen=$2 dpi=$3
    shift 3
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -dpi "$dpi" -nolisten tcp "$@" \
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
