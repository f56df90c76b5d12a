#!/usr/bin/env bash
# Reads every text of the program's three windows back from the screen under Wine, as a person
# would read it, in a prefix of its own at one density: read_labels.sh PREFIX DPI copied|bare
# TESTS_EXE. The test program holds each window in one state and says where each of its texts
# is and what it says (--pose NAME --parts); each is cut out of a picture of the screen and
# read by an OCR engine. Prints one row per text, and fails when a text reads wrong, when a
# text of the window has no row here, or a row no text.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
prefix=$1 dpi=$2 fonts=$3 tests=$(realpath "$4")
command -v tesseract >/dev/null || { echo "tesseract is not installed" >&2; exit 1; }

# window part [dim]: every text that must read right, and "dim" for one drawn greyed, as a
# disabled button's. Every font here is unsmoothed, of 11 to 21 pixels at 96 DPI, and the reader
# takes a letter or digit for another now and then ("l" and "I", "0" and "O" are one here
# already), so one slip in six characters is forgiven, as the desktop suite forgives its
# captions; a face Wine draws into broken letters makes far more ("perlormed... shul down...
# conlacl lhe").
readonly rows="
control title
control menu
control panTITLE
control fraNUMBER
control optSMALL
control optMEDIUM
control optLARGE
control optXLARGE
control optSUPER
control fraSEC
control optSEC1
control optSEC2
control optSEC3
control optSEC4
control lblWARNING
control cmdGO
control cmdQUIT
about title
about panTITLE
about panMESSAGE
about cmdOK
crash-details title
crash-details lblBADERROR
crash-details cmdCLOSE
crash-details cmdDETAILS dim
crash-details lblDETAILS
"

source "$root/scripts/lib/edit_distance.sh"

# What is compared: the letters, digits and signs without spaces (the reader's spacing of an
# unsmoothed face is its own), the shapes it cannot tell apart made one.
comparable() {
    tr -d ' \t\r\n' <<<"$1" | sed 's/[OoQ]/0/g; s/[I|]/l/g'
}

# read_part PICTURE X Y W H [dim]: the text in that part of the picture, one line of output. It is
# made four times as large (twice at twice the density), its square pixels softened and then
# made black on white again, which the reader takes best. Of a greyed text only the grey is
# kept, the shape of its letters, without the white they are embossed with.
read_part() {
    local picture=$1 x=$2 y=$3 w=$4 h=$5 dim=${6:-} scale mean
    scale=$((400 * 96 / dpi))
    convert "$picture" -crop "${w}x${h}+${x}+${y}" +repage part.png
    if [ "$dim" = dim ]; then
        convert part.png -fuzz 8% -fill black -opaque 'rgb(128,128,128)' -fill white \
            +opaque black part.png
    fi
    convert part.png -colorspace gray part.png
    mean=$(convert part.png -format '%[fx:mean < 0.5 ? 1 : 0]' info:)
    [ "$mean" = 1 ] && convert part.png -negate part.png
    convert part.png -filter point -resize "${scale}%" -blur 0x1 -threshold 50% \
        -bordercolor white -border 30 big.png
    OMP_THREAD_LIMIT=1 tesseract big.png stdout --psm 6 -c load_system_dawg=0 -c load_freq_dawg=0 2>/dev/null |
        tr '\n' ' ' | tr -s ' ' | sed 's/^ //; s/ $//'
}

# shoot POSE: holds the window, writes its parts to POSE.parts and the screen to POSE.png.
shoot() {
    local pose=$1 pid
    wine "$tests" --pose "$pose" --parts >"$pose.out" 2>/dev/null &
    pid=$!
    for _ in $(seq 300); do  # a loaded machine may take long to start Wine
        [ -f "$pose.out" ] && [ "$(wc -l <"$pose.out")" -gt 1 ] && grep -q "$(printf '\t')" "$pose.out" && break
        sleep 0.1
    done
    sleep 1  # the last paints done
    tr -d '\r' <"$pose.out" | tail -n +2 >"$pose.parts"
    import -window root "$pose.png"
    kill "$pid" 2>/dev/null || true
    wineserver -k 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ -s "$pose.parts" ] || { echo "$pose: the window told of no text" >&2; return 1; }
}

check() {
    local status=0 pose part dim line name x y w h want seen distance slips verdict
    echo "| window | text | want | read | slips | forgiven | |"
    echo "|---|---|---|---|---|---|---|"
    for pose in control about crash-details; do
        shoot "$pose" || { status=1; continue; }
        while IFS=$'\t' read -r name x y w h want; do
            grep -qE "^$pose $name( |$)" <<<"$rows" || {
                echo "| $pose | $name | $want | | | | no row reads it |"
                status=1
            }
        done <"$pose.parts"
        while read -r part dim; do
            line=$(grep -P "^$part\t" "$pose.parts" || true)
            if [ -z "$line" ]; then
                echo "| $pose | $part | | | | | the window shows no such text |"
                status=1
                continue
            fi
            IFS=$'\t' read -r name x y w h want <<<"$line"
            seen=$(read_part "$pose.png" "$x" "$y" "$w" "$h" "$dim")
            distance=$(edit_distance "$(comparable "$seen")" "$(comparable "$want")")
            slips=$(($(comparable "$want" | wc -m) / 6))
            [ "$slips" -ge 1 ] || slips=1
            verdict=ok
            [ "$distance" -le "$slips" ] || { verdict=WRONG; status=1; }
            echo "| $pose | $name | $want | $seen | $distance | $slips | $verdict |"
        done < <(awk -v p="$pose" '$1 == p { print $2, $3 }' <<<"$rows")
    done
    return $status
}

source "$root/scripts/windows/wine-env.sh"
export WINEPREFIX=$prefix
start_sized_display "$((1280 * dpi / 96))x$((1024 * dpi / 96))"
prepare_prefix_at "$dpi" "$fonts"
work=$(mktemp -d)
trap 'stop_xvfb; wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
check
