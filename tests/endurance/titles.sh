#!/usr/bin/env bash
# The window titles the scripts look for (scripts/lib/titles.sh) are the program's own: each
# title there as the program's texts give it, and the list of every box's title the same set.
# Usage: titles.sh WUGGLE_USER
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
user=$1

program=$("$user" titles) || fail "wuggle_user could not print the program's titles"
failed=0
for name in control_title about_title no_value_title help_title tick_box_title retry_box_title; do
    own=$(sed -n "s/^$name=//p" <<<"$program")
    [ -n "$own" ] || fail "the program gives no $name"
    if [ "${!name}" != "$own" ]; then
        echo "$name is \"${!name}\" in titles.sh, \"$own\" in the program" >&2
        failed=1
    fi
done
ours=$(printf '%s\n' "${box_titles[@]}" | sort)
own=$(sed -n "s/^box_title=//p" <<<"$program" | sort)
[ "$ours" = "$own" ] || {
    echo "box_titles differ from the program's (< titles.sh, > program):" >&2
    diff <(echo "$ours") <(echo "$own") >&2
    failed=1
}
[ "$failed" -eq 0 ] || fail "scripts/lib/titles.sh differs from the program's texts"
echo "titles: passed"
