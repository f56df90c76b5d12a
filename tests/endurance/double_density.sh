#!/usr/bin/env bash
# The shipped program at 96 and at 192 DPI: the control window, the about window and a
# message box measure twice their 96 DPI pixel size at 192 DPI. The windows are laid out in
# twips, so they double to the pixel, save one pixel of rounding in the menu bar's font; the
# box is sized by its measured text, which a font at twice the size measures within 8 % of
# twice as wide: the dialog face is hinted to whole pixels, which widens its letters more at
# 10 pixels than at 20. (tests/fltk checks every control and the crash dialog against its twips at
# both densities; this checks the shipped program end to end.)
# Usage: double_density.sh WUGGLE WUGGLE_USER
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

measure() {  # DPI SCREEN: prints "control-w control-h box-w box-h about-w about-h"
    "$here/../fltk/with_xvfb.sh" --dpi "$1" --screen "$2" -- bash -c '
        wuggle=$1 user=$2 control=$3 about=$4 no_value=$5
        "$wuggle" & app=$!
        trap "kill $app 2>/dev/null" EXIT
        c=$("$user" geometry "$control") || exit 1
        "$user" click cmdGO || exit 1
        b=$("$user" geometry "$no_value") || exit 1
        "$user" key "$no_value" Return || exit 1
        sleep 0.3
        "$user" key "$control" a alt || exit 1
        a=$("$user" geometry "$about") || exit 1
        set -- $c $b $a
        echo "$3 $4 $7 $8 ${11} ${12}"
    ' measure "$wuggle" "$user" "$control_title" "$about_title" "$no_value_title"
}

wuggle=$1 user=$2
low=$(measure 96 1024x768) || fail "could not measure at 96 DPI"
high=$(measure 192 2048x1536) || fail "could not measure at 192 DPI"
echo "96 DPI:  control ${low% * * * *}; box and about: ${low#* * }"
echo "192 DPI: control ${high% * * * *}; box and about: ${high#* * }"
read -r cw ch bw bh aw ah <<<"$low"
read -r cw2 ch2 bw2 bh2 aw2 ah2 <<<"$high"
within() {  # NAME LOW HIGH SLACK
    local d=$(($3 - 2 * $2))
    [ ${d#-} -le "$4" ] || fail "$1: $3 at 192 DPI, want twice $2 (within $4)"
}
within "control window width" "$cw" "$cw2" 0
within "control window height" "$ch" "$ch2" 1
within "about window width" "$aw" "$aw2" 0
within "about window height" "$ah" "$ah2" 1
within "message box width" "$bw" "$bw2" $((bw * 2 * 8 / 100))
within "message box height" "$bh" "$bh2" $((bh / 25))
echo "double density: passed"
