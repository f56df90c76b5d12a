#!/usr/bin/env bash
# Fails when shellcheck finds anything to say about a tracked shell script: those named *.sh
# and those whose first line starts bash or sh. .shellcheckrc says how they find what they
# source.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts=()
while IFS= read -r -d '' file; do
    if [[ $file == *.sh ]] || head -n1 "$file" | grep -qE '^#!.*\b(ba)?sh\b'; then
        scripts+=("$file")
    fi
done < <(git ls-files -z)
shellcheck "${scripts[@]}"
