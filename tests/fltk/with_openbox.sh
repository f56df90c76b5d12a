#!/usr/bin/env bash
# Runs a command on the current display under Openbox, a window manager that lets a dialog
# be iconified, then stops the manager. Usage: with_openbox.sh command ...
set -uo pipefail
home=$(mktemp -d)
HOME=$home openbox --sm-disable >"$home/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
    sleep 0.05
done
sleep 0.5  # the manager announces itself before it has settled
"$@"
status=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
rm -rf "$home"
exit $status
