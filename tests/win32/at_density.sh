#!/usr/bin/env bash
# Runs a Windows program under Wine at another density, or in a prefix with nothing put into
# it, on a display of its own: at_density.sh PREFIX DPI copied|bare PROGRAM [ARGS...]. The
# prefix is made on first use and kept for the next run.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
prefix=$1 dpi=$2 fonts=$3
shift 3
source "$root/scripts/windows/wine-env.sh"
export WINEPREFIX=$prefix
start_sized_display "$((1280 * dpi / 96))x$((1024 * dpi / 96))"
prepare_prefix_at "$dpi" "$fonts"
wine "$@"
