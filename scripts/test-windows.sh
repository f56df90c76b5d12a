#!/usr/bin/env bash
# Cross-builds the Windows program and its tests, checks wuggle.exe's import table, and runs
# the tests under Wine on a display of their own. Exits non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh windows

echo "== windows"
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)"
scripts/windows/check-imports.sh build/windows/host/win32/wuggle.exe

source scripts/windows/wine-env.sh
start_display
prepare_prefix
timeout 900 ctest --preset windows
