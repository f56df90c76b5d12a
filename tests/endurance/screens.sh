#!/usr/bin/env bash
# Where the shipped program puts its windows on displays of more than one screen or head, and
# after its screen shrinks. On the second screen of a two-screen display and on a display of
# two heads, the control window and a message box are centred on the program's own screen
# (the first head); after a change of screen size, a window that lies wholly outside the new
# screen is centred on it again and one that can still be seen stays where it was.
# Usage: screens.sh WUGGLE WUGGLE_USER
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
wuggle=$(realpath "$1") user=$(realpath "$2")
scratch

# centred WHAT "X Y W H" SCREEN-W SCREEN-H: the rectangle sits in the middle of the screen.
centred() {
    local x y w h
    read -r x y w h <<<"$2"
    local dx=$((2 * x + w - $3)) dy=$((2 * y + h - $4))
    ((${dx#-} <= 2 && ${dy#-} <= 2)) || fail "$1 at $2 is not centred on $3 x $4"
}

# Starts the program, opens the control window and its "No Value!" box and sets c and b to
# their geometries.
open_both() {
    "$wuggle" 2>>"$work/stderr" &
    app=$!
    c=$("$user" geometry "$control_title") || fail "no control window"
    "$user" click cmdGO || fail "could not press Go"
    b=$("$user" geometry "$no_value_title") || fail "no box"
}

# Answers the box, quits, and expects status 0.
quit() {
    "$user" key "$no_value_title" Return || fail "could not answer the box"
    "$user" gone "$no_value_title" || fail "the answered box stayed"
    "$user" click cmdQUIT || fail "could not press Quit"
    wait_gone "$app" 5 || fail "Quit did not end the program"
    wait "$app" || fail "the program ended with status $?"
    app=''
}

restart_server() {  # SCREEN [Xvfb option ...]
    stop_xvfb
    start_xvfb "$@" || fail "no X server"
}

# The second screen of two, smaller than the first.
restart_server 1280x1024 -dpi 96 -screen 1 800x600x24
export DISPLAY=$DISPLAY.1
open_both
centred "on :N.1, the control window" "$c" 800 600
centred "on :N.1, the box" "$b" 800 600
quit
echo "second screen: passed"

# One screen split into two heads side by side: the first head is the program's.
restart_server 1024x768 -dpi 96 +xinerama -screen 1 800x600x24
open_both
centred "on the first of two heads, the control window" "$c" 1024 768
centred "on the first of two heads, the box" "$b" 1024 768
quit
echo "two heads: passed"

# A nested server whose screen size changes, as a desktop's display settings change it.
restart_server 1700x1300 -dpi 96
Xephyr -displayfd 4 -screen 1600x1200 -resizeable -nolisten tcp 4>"$work/nested" \
    2>"$work/nested.log" &
helpers+=($!)
for _ in $(seq 1 100); do [ -s "$work/nested" ] && break; sleep 0.05; done
[ -s "$work/nested" ] || fail "the nested server did not start: $(cat "$work/nested.log")"
DISPLAY=":$(head -n1 "$work/nested")"
export DISPLAY
open_both
centred "before the change, the control window" "$c" 1600 1200
centred "before the change, the box" "$b" 1600 1200
resize() {  # SIZE: changes the screen size and sets c2 and b2 to the geometries after it
    xrandr -s "$1" 2>/dev/null || fail "xrandr -s $1 failed"
    sleep 0.5
    c2=$("$user" geometry "$control_title") || fail "no control window at $1"
    b2=$("$user" geometry "$no_value_title") || fail "no box at $1"
}
resize 1280x960
[ "$c2:$b2" = "$c:$b" ] || fail "at 1280x960 windows on screen moved: $c2 / $b2"
resize 640x480
[ "$c2" = "$c" ] || fail "at 640x480 the control window, partly on screen, moved to $c2"
centred "at 640x480, the box that was off the screen" "$b2" 640 480
resize 320x240
centred "at 320x240, the control window that was off the screen" "$c2" 320 240
# Quit lies beyond the edge of so small a screen; the program is ended from outside.
kill -0 "$app" 2>/dev/null || fail "the program ended"
stop "$app"
app=''
echo "screen size change: passed"
