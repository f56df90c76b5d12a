#!/usr/bin/env bash
# Builds the release files twice from scratch, in two build folders of different names, and
# fails unless the two sets are the same byte for byte: the Debian package and each Windows
# program and zip. Only the shipped programs are built, so this is cheap beside the suites.
# Usage: scripts/check-reproducible.sh [WORK_DIR, default build/reproducible]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source scripts/lib/fail.sh
fail_prefix="check-reproducible: "
work=${1:-build/reproducible}
rm -rf "$work"
mkdir -p "$work"
for run in first second-build; do
    scripts/release.sh "$work/$run/out" "$work/$run" >"$work/$run.log" 2>&1 ||
        { cat "$work/$run.log" >&2; fail "the $run build failed"; }
done

status=0
for file in "$work/first/out"/*; do
    name=$(basename "$file")
    if cmp -s "$file" "$work/second-build/out/$name"; then
        echo "same: $(sha256sum "$file" | cut -d' ' -f1)  $name"
    else
        echo "differs: $name" >&2
        status=1
    fi
done
for exe in windows-release windows-i686-release; do
    cmp -s "$work/first/$exe/host/win32/wuggle.exe" "$work/second-build/$exe/host/win32/wuggle.exe" ||
        { echo "differs: $exe wuggle.exe" >&2; status=1; }
done
[ $status -eq 0 ] || fail "two builds of the same commit differ"
echo "two builds of the same commit gave the same release files"
