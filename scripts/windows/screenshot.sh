#!/usr/bin/env bash
# Takes the pictures of the Windows program under Wine for docs/: the control window
# (docs/windows-wine.png), the about window, a stop box, and the crash dialog collapsed and
# expanded. The test program holds the program in each state and says where its window is.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
tests=build/windows/tests/win32/win32_tests.exe
[ -f "$tests" ] || { echo "build it first: cmake --preset windows && cmake --build --preset windows" >&2; exit 1; }
source scripts/windows/wine-env.sh
start_display
prepare_prefix
mkdir -p docs

# The window and a margin of the desktop around it.
shoot() {
    local pose=$1 out=$2 geometry x y w h pid
    geometry=$(mktemp)
    wine "$tests" --pose "$pose" >"$geometry" 2>/dev/null &
    pid=$!
    for _ in $(seq 150); do
        [ -s "$geometry" ] && break
        sleep 0.1
    done
    [ -s "$geometry" ] || { echo "$pose: no window" >&2; kill "$pid"; return 1; }
    sleep 1  # let it finish painting
    read -r x y w h < <(tr -d "\r" <"$geometry")
    import -window root -crop "$((w + 32))x$((h + 32))+$((x - 16))+$((y - 16))" +repage "$out"
    kill "$pid" 2>/dev/null || true
    wineserver -k 2>/dev/null || true
    rm -f "$geometry"
    echo "wrote $out"
}

shoot control docs/windows-wine.png
shoot about docs/windows-about.png
shoot stop docs/windows-stop-box.png
shoot crash docs/windows-crash.png
shoot crash-details docs/windows-crash-details.png
