#!/usr/bin/env bash
# Runs a command against a private Xvfb server on a display number the server picks itself,
# then stops the server; a command that hangs is ended after three minutes.
# Usage: with_xvfb.sh [--dpi N] [--screen WxH] -- command ...
set -uo pipefail
source "$(dirname "$0")/../../scripts/lib/xvfb.sh"
options=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    case "$1" in
        --dpi | --screen) options+=("$1" "$2"); shift 2 ;;
        *) break ;;
    esac
done
[ "${1:-}" != -- ] || shift
on_xvfb "${options[@]}" -- timeout --kill-after=5 180 "$@"
