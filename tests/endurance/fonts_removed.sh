#!/usr/bin/env bash
# Fonts that go away while the program runs (a package upgrade removes and installs font
# files) must not end it: every face and size its windows can draw in is opened before the
# control window is up. The program runs on a private copy of the system's fonts, which is
# removed as soon as the control window shows; then the about window, the help box, a run's
# boxes and a crash dialog with its details must all come, and the program must still run.
# WUGGLE is the program with a fixed random stream, so that the crash dialog comes for sure.
# Usage: fonts_removed.sh WUGGLE WUGGLE_USER
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
wuggle=$(realpath "$1") user=$(realpath "$2")

# WHAT: fails unless the program still runs after WHAT.
alive() {
    kill -0 "$app" 2>/dev/null || fail "$1: the program ended: $(head -c 300 "$work/stderr")"
}

fonts_removed() {
    local met details
    scratch
    cp -r /usr/share/fonts "$work/fonts"
    mkdir -p "$work/home" "$work/cache"
    cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$work/fonts</dir>
  <cachedir>$work/cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
CONF
    export FONTCONFIG_FILE="$work/fonts.conf" HOME="$work/home"
    fc-list | grep -v "^$work/fonts/" | grep . && fail "the private setup shows fonts of the system"

    "$wuggle" 2>"$work/stderr" & app=$!
    "$user" geometry "$control_title" >/dev/null || fail "no control window"
    rm -rf "$work/fonts"

    "$user" key "$control_title" a alt || fail "no control window for the about window"
    "$user" key "$about_title" Return || fail "no about window with the fonts gone"
    alive "the about window"
    "$user" key "$control_title" h alt || fail "no control window for the help box"
    "$user" key "$help_title" Return || fail "no help box with the fonts gone"
    alive "the help box"
    "$user" go optSMALL optSEC1 || fail "could not start a run with the fonts gone"
    # Until a crash dialog has come and shown its details, in its own face.
    for _ in $(seq 1 8); do
        met=$("$user" answer 8) || fail "answering: $met"
        alive "a run"
        read -r _ _ _ _ _ _ _ _ _ _ _ _ _ details _ <<<"$met"
        [ "$details" -gt 0 ] && break
    done
    echo "run: $met"
    [ "$details" -gt 0 ] || fail "no crash dialog showed its details in a minute"
    ! grep -i "unable to find fonts" "$work/stderr" || fail "the toolkit missed a face"
    echo "fonts removed: passed"
}
on_xvfb -- fonts_removed
