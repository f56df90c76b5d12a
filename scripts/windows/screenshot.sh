#!/usr/bin/env bash
# Takes docs/windows-wine.png: wuggle.exe's control window under Wine.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
exe=build/windows/host/win32/wuggle.exe
[ -f "$exe" ] || { echo "build it first: cmake --preset windows && cmake --build --preset windows" >&2; exit 1; }
source scripts/windows/wine-env.sh
start_display
prepare_prefix
wine "$exe" &
sleep 6
mkdir -p docs
# The window is centred on the 1024 x 768 virtual desktop at the screen's top left.
import -window root -crop 480x460+272+154 +repage docs/windows-wine.png
echo "wrote docs/windows-wine.png"
