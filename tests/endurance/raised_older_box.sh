#!/usr/bin/env bash
# Three boxes open with no window manager, and another client raises the second newest over
# the newest and gives it the keyboard: only the newest takes input, so the user of the long
# runs must answer it, wherever it lies in the stack, and then the other two. A user that
# answers the top of the stack presses keys into a box that takes none, for good once the
# boxes are at their bound. WUGGLE is the program with a scripted stream whose first three
# ticks bring a box each.
# Usage: raised_older_box.sh WUGGLE WUGGLE_USER
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
wuggle=$(realpath "$1") user=$(realpath "$2")
scratch
start_xvfb 1024x768 -dpi 96 || fail "no X server"

# The ids of the open tick boxes, top of the stack first.
boxes() {
    xwininfo -root -children | awk -v t="\"$tick_box_title\":" '$2 " " $3 == t { print $1 }'
}

"$wuggle" --go 1 1 1 >"$work/out" 2>"$work/stderr" & app=$!
for _ in $(seq 1 600); do
    [ "$(boxes | wc -l)" -eq 3 ] && break
    sleep 0.05
done
mapfile -t open < <(boxes)
[ "${#open[@]}" -eq 3 ] || fail "three boxes did not come (${#open[@]} open)"
newest=${open[0]} older=${open[1]}

xdotool windowraise "$older" windowfocus --sync "$older" || fail "could not raise $older"
mapfile -t raised < <(boxes)
[[ ${raised[0]} == "$older" && ${raised[1]} == "$newest" ]] ||
    fail "the raise left ${raised[*]}, not $older over $newest: the case is not shown"

met=$(timeout 60 "$user" answer 10 --quiet 0) || fail "the user failed: $met"
echo "$met"
kill -0 "$app" 2>/dev/null || fail "the program ended: $(head -c 600 "$work/stderr")"
left=$(boxes | wc -l)
[ "$left" -eq 0 ] || fail "$left of the boxes still open after ten seconds: $met"
echo "raised older box: passed"
