#!/usr/bin/env bash
# The shipped program started as launchers and session scripts may start it. With its
# standard streams closed, or its standard error a pipe whose reader has gone, an X error (a
# box or crash dialog destroyed from outside) must neither hang the run nor kill it: the
# boxes and dialogs keep coming.
# A display name with a screen the server does not have says it cannot open the display and
# exits 1; a density past any real display's is capped, and said once.
# Usage: hostile_starts.sh WUGGLE WUGGLE_USER
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
wuggle=$(realpath "$1") user=$(realpath "$2")
scratch
start_xvfb 1024x768 -dpi 96 -noreset || fail "no X server"
cd "$work" || fail "no scratch folder"

# A run whose first box is destroyed from outside must go on bringing boxes.
survives_an_x_error() {  # CASE
    timeout 100 "$user" go optSMALL optSEC1 || fail "$1: could not start a run"
    timeout 30 "$user" destroy-box || fail "$1: no box or crash dialog to destroy"
    # A tick at this range and lapse matches one time in ten, so eight seconds may pass
    # without a box (one run in thirty); five such spans without one are a run that hangs.
    local met boxes=0 dialogs=0
    for _ in 1 2 3 4 5; do
        met=$(timeout 20 "$user" answer 8) || fail "$1: the boxes could not be answered"
        kill -0 "$app" 2>/dev/null || { wait "$app"; fail "$1: the program ended (status $?)"; }
        read -r _ boxes _ _ _ _ _ _ _ _ _ dialogs _ <<<"$met"
        [ $((boxes + dialogs)) -gt 0 ] && break
    done
    [ $((boxes + dialogs)) -gt 0 ] || fail "$1: neither box nor dialog came after the X error ($met)"
    echo "$1: $met"
    stop "$app"
    app=''
}

# Standard error a file: the error is met and reported, so the cases below meet it too.
"$wuggle" 2>"$work/stderr" & app=$!
survives_an_x_error "stderr a file"
grep -q "carrying on" "$work/stderr" || fail "the destroyed box raised no X error to report"

"$wuggle" 2>&- & app=$!
survives_an_x_error "stderr closed"
"$wuggle" 0<&- 1>&- 2>&- & app=$!
survives_an_x_error "all three streams closed"

mkfifo "$work/pipe"
"$wuggle" 2>"$work/pipe" & app=$!
exec 5<"$work/pipe"  # lets the program's open of the pipe through, then goes: no reader
exec 5<&-
survives_an_x_error "stderr a pipe without a reader"

# Screens the server does not have: negative, past an int, past the server's one screen, and
# multiples of 2^32, which a cut to an int makes screen 0.
for screen in -1 4294967295 5 -2147483649 4294967296 8589934592; do
    name="${DISPLAY%%.*}.$screen"
    DISPLAY=$name timeout 10 "$wuggle" >"$work/out" 2>"$work/err"
    status=$?
    said=$(cat "$work/err")
    [ "$status" -eq 1 ] || fail "screen $screen: status $status, want 1 (said: $said)"
    [ "$said" = "wuggle: cannot open display \"$name\"" ] || fail "screen $screen said: $said"
    [ ! -s "$work/out" ] || fail "screen $screen wrote to standard output"
done
echo "screens the server lacks: refused"

# Densities past the densest display get the windows of the densest, and one line.
width_at() {  # DPI: "WIDTH LINES", the control window's width and the lines said
    echo "Xft.dpi: $1" | xrdb -nocpp -merge
    "$wuggle" 2>"$work/dense.err" & app=$!
    local g w
    g=$(timeout 100 "$user" geometry "$control_title") || fail "at Xft.dpi $1, no control window"
    stop "$app"
    app=''
    read -r _ _ w _ <<<"$g"
    echo "$w $(wc -l <"$work/dense.err")"
}
read -r most quiet <<<"$(width_at 480)"
[ "$quiet" -eq 0 ] || fail "at 480 DPI the program said: $(cat "$work/dense.err")"
for dpi in 2400 1e9 inf; do
    read -r w lines <<<"$(width_at $dpi)"
    [ "$w" -eq "$most" ] || fail "at Xft.dpi $dpi the window is $w wide, want $most (at 480)"
    [ "$lines" -eq 1 ] || fail "at Xft.dpi $dpi said $lines lines: $(cat "$work/dense.err")"
    grep -q "480" "$work/dense.err" || fail "at Xft.dpi $dpi said: $(cat "$work/dense.err")"
done
echo "densities capped at 480 DPI ($most px wide): $(cat "$work/dense.err")"
echo "hostile starts: passed"
