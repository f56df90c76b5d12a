#!/usr/bin/env bash
# The shipped program where neither Comic font is installed: a private fontconfig setup
# hides "Comic Sans MS" and "Comic Neue" from every program that asks. The control window
# must still come up with its texts drawn, in another font than where Comic Neue is found,
# and a run must go on with its boxes answered.
# Usage: without_comic.sh WUGGLE WUGGLE_USER
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
wuggle=$1 user=$2

# IMAGE: the title label of the control window
title() {
    local g x y w h
    g=$("$user" geometry "$control_title") || return 1
    read -r x y w h <<<"$g"
    import -window root -crop "$((w * 7 / 10))x$((h / 10))+$((x + w * 15 / 100))+$((y + h * 9 / 100))" "$1"
}

without_comic() {
    local dark differ answers
    scratch
    cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="no">/etc/fonts/fonts.conf</include>
  <selectfont><rejectfont>
    <pattern><patelt name="family"><string>Comic Neue</string></patelt></pattern>
    <pattern><patelt name="family"><string>Comic Sans MS</string></patelt></pattern>
  </rejectfont></selectfont>
</fontconfig>
CONF
    fc-list : family | grep -qi "comic" || fail "no Comic font to hide: the test would prove nothing"
    FONTCONFIG_FILE="$work/fonts.conf" fc-list : family | grep -i "comic" &&
        fail "the private setup still shows a Comic font"

    # The title label as drawn with Comic Neue, then without it.
    "$wuggle" & app=$!
    title "$work/comic.png" || fail "no control window with Comic Neue"
    "$user" click cmdQUIT
    wait_gone "$app" 5 || fail "Quit did not end the program"
    app=''

    FONTCONFIG_FILE="$work/fonts.conf" "$wuggle" & app=$!
    title "$work/fallback.png" || fail "no control window without the Comic fonts"
    dark=$(convert "$work/fallback.png" -colorspace gray -threshold 50% -negate \
        -format "%[fx:int(mean*w*h)]" info:)
    [ "$dark" -gt 200 ] || fail "the title shows no text without the Comic fonts ($dark dark pixels)"
    differ=$(compare -metric AE "$work/comic.png" "$work/fallback.png" null: 2>&1)
    [ "${differ%% *}" != 0 ] || fail "the title looks the same with the Comic fonts hidden"
    echo "title without Comic: $dark dark pixels, $differ pixels unlike Comic Neue"

    "$user" go optSMALL optSEC1 || fail "could not start a run"
    answers=$("$user" answer 10) || fail "answering: $answers"
    kill -0 "$app" 2>/dev/null || fail "the program died in the run"
    echo "run: $answers"
    cp "$work/comic.png" "$work/fallback.png" "${KEEP_SHOTS:-$work}/" 2>/dev/null
    echo "without Comic: passed"
}
on_xvfb -- without_comic
