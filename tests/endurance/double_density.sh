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
wuggle=$1 user=$2

# Prints "control-w control-h box-w box-h about-w about-h" on the current display.
sizes() {
    local c b a cw ch bw bh aw ah
    scratch
    "$wuggle" & app=$!
    c=$("$user" geometry "$control_title") || exit 1
    "$user" click cmdGO || exit 1
    b=$("$user" geometry "$no_value_title") || exit 1
    "$user" key "$no_value_title" Return || exit 1
    "$user" gone "$no_value_title" || exit 1
    "$user" key "$control_title" a alt || exit 1
    a=$("$user" geometry "$about_title") || exit 1
    read -r _ _ cw ch <<<"$c"
    read -r _ _ bw bh <<<"$b"
    read -r _ _ aw ah <<<"$a"
    echo "$cw $ch $bw $bh $aw $ah"
}
measure() {  # DPI SCREEN: the sizes at that density
    on_xvfb --dpi "$1" --screen "$2" -- sizes
}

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
