#!/usr/bin/env bash
# Cross-builds the 64-bit and the 32-bit Windows programs and their tests, holds each
# wuggle.exe's import table to its list, and runs both suites under Wine, each in a Wine prefix
# of its own build tree and on a display of its own, side by side (the 32-bit one through
# Wine's 32-bit loader, as a 32-bit program runs on 64-bit Windows); then starts each shipped
# wuggle.exe itself (scripts/windows/check-starts.sh). Exits non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh build windows-build windows
source scripts/lib/preset.sh
presets=(windows windows-i686)

for preset in "${presets[@]}"; do
    echo "== $preset"
    configure_preset "$preset"
    cmake --build --preset "$preset"
    scripts/windows/check-imports.sh "build/$preset/host/win32/wuggle.exe"
done

suite() {  # PRESET: the suite under Wine, in a subshell whose exit stops its display
    (
        source scripts/windows/wine-env.sh
        export WINEPREFIX="$root/build/$1/wineprefix"
        start_display
        prepare_prefix
        timeout 900 ctest --preset "$1"
        scripts/windows/check-starts.sh "build/$1"
    )
}
pids=()
for preset in "${presets[@]}"; do
    suite "$preset" >"build/$preset/suite.log" 2>&1 &
    pids+=($!)
done
status=0
for i in "${!presets[@]}"; do
    suite_status=0
    wait "${pids[$i]}" || suite_status=$?
    echo "== ${presets[$i]} under Wine"
    cat "build/${presets[$i]}/suite.log"
    if [ $suite_status -ne 0 ]; then
        echo "the ${presets[$i]} suite failed with status $suite_status"
        status=1
    fi
done
exit $status
