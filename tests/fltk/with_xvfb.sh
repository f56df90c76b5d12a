#!/usr/bin/env bash
# Runs a command against a private Xvfb server on a display number the server picks itself,
# then stops the server. Usage: with_xvfb.sh [--dpi N] [--screen WxH] -- command ...
set -uo pipefail
dpi=96
screen=1024x768
while [ $# -gt 0 ]; do
    case "$1" in
        --dpi) dpi=$2; shift 2 ;;
        --screen) screen=$2; shift 2 ;;
        --) shift; break ;;
        *) break ;;
    esac
done

work=$(mktemp -d)
# -noreset: root properties (the resource database) outlive the client that set them.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -dpi "$dpi" -nolisten tcp -noreset 3>"$work/display" \
    2>"$work/xvfb.log" &
server=$!
for _ in $(seq 1 200); do
    [ -s "$work/display" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
done
if [ ! -s "$work/display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    kill "$server" 2>/dev/null
    rm -rf "$work"
    exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"
timeout --kill-after=5 180 "$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -rf "$work"
exit $status
