#!/usr/bin/env bash
# Runs a command against a private Xvfb server on a display number the server picks itself,
# then stops the server; a command that hangs is ended after three minutes. The command runs
# straight from this shell: scripts run a function of their own with on_xvfb instead.
# Usage: with_xvfb.sh [--dpi N] [--screen WxH] -- command ...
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
# -noreset: root properties (the resource database) outlive the client that set them.
start_xvfb "$screen" -dpi "$dpi" -noreset || exit 1
timeout --kill-after=5 180 "$@"
status=$?
stop_xvfb
exit $status
