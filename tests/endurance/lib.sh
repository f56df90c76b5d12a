# Shared by the scripts of this folder; sourced, not run. It brings fail and the window
# titles with it.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/fail.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/titles.sh"

# Resident memory of a process in KiB.
rss_kib() {
    awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"
}

# Waits up to $2 seconds for process $1 to end; status 0 if it did.
wait_gone() {
    local i
    for i in $(seq 1 $(($2 * 20))); do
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

# For a script that starts its own X server: a scratch folder in $work, and on any way out
# the program ($app), any helpers of the script (the pids in $helpers) and the server
# ($server) stopped, in that order, and the folder removed. Brings start_xvfb with it.
own_server() {
    work=$(mktemp -d)
    server= app= helpers=()
    trap stop_own_server EXIT
    source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xvfb.sh"
}
stop_own_server() {
    local pid
    [ -n "$app" ] && stop "$app"
    for pid in "${helpers[@]}"; do stop "$pid"; done
    [ -n "$server" ] && stop "$server"
    rm -rf "$work"
}
