#!/usr/bin/env bash
# On a palette display (8 bits, the least Xvfb offers) the texts are drawn as on any other: the title label
# of the control window has as many dark pixels, within a few, as at 24 bits, where the font
# library's usual way of drawing would leave solid bars or words on dark boxes.
# Usage: shallow_display.sh WUGGLE WUGGLE_USER
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
wuggle=$(realpath "$1") user=$(realpath "$2")
scratch

dark_in_title() {  # DEPTH: the dark pixels of the title label at that depth
    start_xvfb "1024x768x$1" -dpi 96 || fail "no X server at depth $1"
    "$wuggle" 2>"$work/stderr" & app=$!
    local g x y w h
    g=$(timeout 100 "$user" geometry "$control_title") || fail "depth $1: no control window"
    read -r x y w h <<<"$g"
    import -window root -crop "$((w * 7 / 10))x$((h / 10))+$((x + w * 15 / 100))+$((y + h * 9 / 100))" \
        "$work/title-$1.png"
    stop "$app"
    app=''
    stop_xvfb
    convert "$work/title-$1.png" -colorspace gray -threshold 50% -negate \
        -format "%[fx:int(mean*w*h)]" info:
}
usual=$(dark_in_title 24) || exit 1
[ "$usual" -gt 200 ] || fail "at 24 bits the title shows no text ($usual dark pixels)"
dark=$(dark_in_title 8) || exit 1
echo "title at 8 bits: $dark dark pixels, at 24 bits: $usual"
((dark * 100 >= usual * 95 && dark * 100 <= usual * 105)) ||
    fail "at 8 bits the title has $dark dark pixels, at 24 bits $usual"
cp "$work"/title-*.png "${KEEP_SHOTS:-$work}/" 2>/dev/null
echo "shallow display: passed"
