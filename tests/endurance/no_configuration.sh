#!/usr/bin/env bash
# The display's density comes from the server alone. Started with a home folder whose
# ~/.Xdefaults and ~/.Xdefaults-<host> set Xft.dpi, and with $XENVIRONMENT naming a third
# file that sets it, the shipped program opens none of those files and its control window
# has the size it has without them; a density the desktop sets on the server (Xft.dpi in
# RESOURCE_MANAGER) is still followed. The program takes no typed text, so it reads no
# compose table, the user's ~/.XCompose included; and of fontconfig's files it parses those
# in use, not the unused templates beside them. Prints every file the program opens up to its
# control window.
# Usage: no_configuration.sh WUGGLE WUGGLE_USER
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
wuggle=$(realpath "$1") user=$(realpath "$2")

# TRACE [VAR=VALUE...]: the control window's "w h", the program traced.
size() {
    local trace=$1 w h
    shift
    traced "$trace" open,openat,openat2 "$@"
    quit_traced || return 1
    read -r _ _ w h <<<"$quit_geometry"
    echo "$w $h"
}
# TRACE: the files opened
opens() {
    grep -E "open(at2?)?\(.*\) = [0-9]+$" "$1" | sed -E 's/^[^"]*"([^"]+)".*/\1/'
}

no_configuration() {
    local home bare given opened composed in_use templates dense w w2
    scratch
    home=$work/home
    mkdir -p "$home"
    echo "Xft.dpi: 192" >"$home/.Xdefaults"
    echo "Xft.dpi: 144" >"$home/.Xdefaults-$(hostname)"
    echo "Xft.dpi: 48" >"$work/environment"
    echo '<Multi_key> <a> <a> : "x"' >"$home/.XCompose"

    bare=$(size "$work/bare.trace" HOME="$work/empty") || fail "started bare, no control window"
    given=$(size "$work/given.trace" HOME="$home" XENVIRONMENT="$work/environment") ||
        fail "with the files, no control window"
    [ "$given" = "$bare" ] || fail "the user's files changed the window from $bare to $given"
    opened=$(grep -E "\.Xdefaults|$work/environment" "$work/given.trace")
    [ -z "$opened" ] || fail "opened the user's settings: $(head -n 3 <<<"$opened")"
    composed=$(opens "$work/given.trace" | grep -E "/Compose$|/compose\.dir$|\.XCompose$")
    [ -z "$composed" ] || fail "read a compose table with no text to type: $(head -n 3 <<<"$composed")"
    in_use=$(for f in /etc/fonts/conf.d/*.conf; do readlink -f "$f"; done)
    templates=$(opens "$work/given.trace" | grep "/conf\.avail/" | grep -vxF "$in_use")
    [ -z "$templates" ] || fail "parsed unused font templates: $(head -n 3 <<<"$templates")"

    echo "Xft.dpi: 144" | xrdb -nocpp -merge
    dense=$(size "$work/dense.trace" HOME="$home") || fail "at Xft.dpi 144, no control window"
    read -r w _ <<<"$bare"
    read -r w2 _ <<<"$dense"
    [ $((w2 * 2)) -eq $((w * 3)) ] || fail "at Xft.dpi 144 the window is $w2 wide, want 1.5 x $w"

    echo "files opened at start-up:"
    opens "$work/given.trace" | sed -E "s#^(/[^/]+/[^/]+/[^/]+).*#\1#" | sort | uniq -c
    echo "no configuration: passed"
}
on_xvfb -- no_configuration
