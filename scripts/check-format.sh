#!/usr/bin/env bash
# Fails when a tracked C++ file differs from the project's clang-format style, and when git
# cannot list them (a checkout of another owner is read as this one: run with sudo from a
# clone in a user's home, git would refuse it).
set -euo pipefail
cd "$(dirname "$0")/.."
listed=$(git -c safe.directory="$PWD" ls-files '*.cpp' '*.h')
mapfile -t files <<<"$listed"
[ -n "$listed" ] || { echo "check-format: git lists no C++ files" >&2; exit 1; }
clang-format --dry-run --Werror "${files[@]}"
