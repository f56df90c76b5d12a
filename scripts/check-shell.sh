#!/usr/bin/env bash
# Fails when shellcheck finds anything to say about a tracked shell script: those named *.sh
# and those whose first line starts bash or sh. .shellcheckrc says how they find what they
# source. A checkout of another owner is read as this one (run with sudo from a clone in a
# user's home, git would refuse it).
set -euo pipefail
cd "$(dirname "$0")/.."
git -c safe.directory="$PWD" ls-files -z >/dev/null
scripts=()
while IFS= read -r -d '' file; do
    if [[ $file == *.sh ]] || head -n1 "$file" | grep -qE '^#!.*\b(ba)?sh\b'; then
        scripts+=("$file")
    fi
done < <(git -c safe.directory="$PWD" ls-files -z)
shellcheck "${scripts[@]}"
