#!/usr/bin/env bash
# The shipped program as a user meets it: without a display it says so in one line and exits
# 1; on a display, Tab moves the focus from "Go for it!" to "Enough! I Quit!" and Space there
# ends it with status 0; the desktop's Xft.dpi sets its density.
set -uo pipefail
wuggle=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/fail.sh"
source "$here/../../scripts/lib/titles.sh"
source "$here/../../scripts/lib/xvfb.sh"

for display in "" ":4999"; do
    if [ -z "$display" ]; then
        err=$(env -u DISPLAY "$wuggle" 2>&1 >/dev/null); status=$?
    else
        err=$(DISPLAY=$display "$wuggle" 2>&1 >/dev/null); status=$?
    fi
    [ "$status" -eq 1 ] || fail "no display ($display): status $status, want 1"
    [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "no display: more than one line: $err"
    [[ "$err" == "wuggle: cannot open display"* ]] || fail "no display: said '$err'"
done

# Starts the program and waits for its control window; sets app, and X Y WIDTH HEIGHT to the
# window's geometry.
start_wuggle() {
    local id
    "$wuggle" & app=$!
    id=$(timeout 10 xdotool search --sync --name "^$control_title\$" | head -n1)
    [ -n "$id" ] || { echo "the control window did not map" >&2; kill "$app"; exit 1; }
    eval "$(xdotool getwindowgeometry --shell "$id")"
}

tab_and_space_quit() {
    start_wuggle
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 4))
    sleep 0.3
    xdotool key Tab
    sleep 0.2
    xdotool key space
    for _ in $(seq 1 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.05; done
    if kill -0 "$app" 2>/dev/null; then echo "still running after Quit" >&2; kill "$app"; exit 1; fi
    wait "$app"
}
on_xvfb -- tab_and_space_quit || fail "Quit did not end the program with status 0"

# A desktop that sets its density with the Xft.dpi resource gets windows at that density,
# whatever the screen's millimetres say.
width_at_xft_dpi_192() {
    echo "Xft.dpi: 192" | xrdb -nocpp -merge
    start_wuggle
    kill "$app"
    # 6690 twips of client area and a border of 4 px a side drawn by the program, doubled.
    [ "$WIDTH" -eq 908 ] || { echo "width $WIDTH at Xft.dpi 192, want 908" >&2; exit 1; }
}
on_xvfb --dpi 96 --screen 1600x1200 -- width_at_xft_dpi_192 ||
    fail "the Xft.dpi resource was not followed"
echo "wuggle: 3 passed, 0 failed"
