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

source "$(dirname "$0")/../../scripts/lib/xvfb.sh"
work=$(mktemp -d)
# -noreset: root properties (the resource database) outlive the client that set them.
if ! start_xvfb "$work" "$screen" -dpi "$dpi" -noreset; then
    rm -rf "$work"
    exit 1
fi
server=$xvfb_pid
timeout --kill-after=5 180 "$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -rf "$work"
exit $status
