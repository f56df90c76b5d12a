#!/usr/bin/env bash
# The shipped program under a real window manager (IceWM): the control window asks for a
# move and a close box only and for no decorations, gets no frame from the manager and is
# centred by its own outer size; the about window, a dialog, asks for no close box and stays
# when the manager tries to close it; closing the control window ends the program.
set -uo pipefail
wuggle=$1
here=$(cd "$(dirname "$0")" && pwd)

source "$here/../../scripts/lib/fail.sh"
source "$here/../../scripts/lib/titles.sh"
source "$here/../../scripts/lib/xvfb.sh"

# A search dies of a window that goes while it looks (the program probes the manager with one):
# look again until one so titled is found.
find() {
    for _ in $(seq 1 100); do
        xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 | grep . && return 0
        sleep 0.1
    done
    return 1
}

# Waits up to 20 s, in tenths, for the command to succeed; its status.
eventually() {
    for _ in $(seq 1 200); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}
# Succeeds once window $1 has property $2.
has_property() {
    xprop -id "$1" "$2" 2>/dev/null | grep -q " = "
}
# Succeeds once the root window has property $1, even an empty one.
root_has() {
    xprop -root "$1" 2>/dev/null | grep -q "^$1("
}
# Succeeds once the manager calls window $1 (decimal, as xdotool gives it) the active one.
active_is() {
    local active
    active=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p')
    [ -n "$active" ] && ((active == $1))
}

under_icewm() {
    local id about l r t b outerW outerH dx dy hints
    # Not local: the exit trap reads them after the function returns.
    work=$(mktemp -d) wm='' app=
    trap 'kill "$wm" "$app" 2>/dev/null; rm -rf "$work"' EXIT
    echo 'Theme="win95/default.theme"' >"$work/theme"
    ICEWM_PRIVCFG=$work icewm >/dev/null 2>&1 & wm=$!
    # The manager announces itself before it has settled: it has once it has measured the
    # work area and listed the windows it manages.
    eventually root_has _NET_WORKAREA || fail "IceWM told no work area"
    eventually root_has _NET_CLIENT_LIST || fail "IceWM listed no windows"
    "$wuggle" & app=$!
    id=$(find "^$control_title\$")
    [ -n "$id" ] || fail "the control window did not map"
    eventually has_property "$id" _NET_FRAME_EXTENTS || fail "the manager told no frame"
    read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed "s/.*= //; s/,//g")
    [ "$l $r $t $b" = "0 0 0 0" ] || fail "the manager framed the window: $l $r $t $b"
    eval "$(xdotool getwindowgeometry --shell "$id")"
    outerW=$((WIDTH + l + r)); outerH=$((HEIGHT + t + b))
    dx=$(( (X - l) * 2 - (1024 - outerW) )); dy=$(( (Y - t) * 2 - (768 - outerH) ))
    ((${dx#-} <= 2 && ${dy#-} <= 2)) ||
        fail "outer rectangle $outerW x $outerH at $((X - l)),$((Y - t)) is not centred"
    hints=$(xprop -id "$id" _MOTIF_WM_HINTS | sed "s/.*= //")
    [ "$hints" = "0x3, 0x24, 0x0, 0x0, 0x0" ] || fail "control window asks for $hints"
    eval "$(xdotool getwindowgeometry --shell "$id")"
    xdotool mousemove $((X + 20)) $((Y + 5)) key alt+a
    about=$(find "^$about_title\$")
    [ -n "$about" ] || fail "Alt+A did not open the about window"
    eventually has_property "$about" _MOTIF_WM_HINTS || fail "the about window asks for nothing"
    hints=$(xprop -id "$about" _MOTIF_WM_HINTS | sed "s/.*= //")
    [ "$hints" = "0x3, 0x4, 0x0, 0x0, 0x0" ] || fail "about window asks for $hints"
    # The window manager cannot close the dialog; its own button brings the control window
    # back, and closing that one ends the program with status 0.
    eventually active_is "$about" || fail "the manager never made the about window active"
    xdotool key alt+F4
    # Nothing must happen: a manager that closes it does so at once, well within this.
    sleep 0.5
    xdotool search --onlyvisible --name "^$about_title\$" >/dev/null ||
        fail "the window manager closed the about window"
    xdotool key Return
    find "^$control_title\$" >/dev/null ||
        fail "Excellent! did not bring the control window back"
    # Whether the manager has taken the control window back as its active one cannot be read
    # (IceWM does not always say so), so Alt+F4 is pressed again until the program ends, each
    # press given 2 s.
    for _ in $(seq 1 10); do
        xdotool key alt+F4
        for _ in $(seq 1 40); do kill -0 "$app" 2>/dev/null || break 2; sleep 0.05; done
    done
    kill -0 "$app" 2>/dev/null && fail "closing the control window did not end the program"
    wait "$app" || fail "the program ended with status $?"
    echo "window manager: 5 passed, 0 failed"
}
on_xvfb --screen 1024x768 -- under_icewm
