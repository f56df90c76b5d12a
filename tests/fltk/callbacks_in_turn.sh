#!/usr/bin/env bash
# The host hands the toolkit its timeouts and system handlers only through loop_callbacks.h,
# which begins a turn of the loop before each runs: one handed over directly would run in the
# turn of whatever came before it, with what the server said then. Fails naming every line
# that hands one over directly.
# Usage: callbacks_in_turn.sh SOURCE_DIR
set -uo pipefail
cd "$1/host/fltk" || exit 1
direct=$(grep -rnE "Fl::(add_timeout|repeat_timeout|remove_timeout|add_system_handler|remove_system_handler|add_fd|add_idle|add_check|remove_check)\b" \
    --include='*.cpp' --include='*.h' . | grep -v "^\./x11/loop_callbacks\.h:")
if [ -n "$direct" ]; then
    echo "FAIL: toolkit callbacks that begin no turn of the loop:" >&2
    echo "$direct" >&2
    exit 1
fi
echo "every timeout and system handler of the host begins a turn"
