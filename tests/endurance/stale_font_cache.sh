#!/usr/bin/env bash
# What the font library writes on the program's behalf, under strace: with a font installed in
# ~/.local/share/fonts and no cache made for it (fonts copied in by hand, fc-cache not run),
# fontconfig scans that folder and writes its cache, as it does for any program that draws
# text. The program's whole trace may then make, change or remove files only in
# ~/.cache/fontconfig (and make ~/.cache); started again, with the cache now fresh, it writes
# nothing at all. Run as root, the program is traced as user nobody: root's fontconfig would
# write into the system's /var/cache/fontconfig, which a test must leave alone; nobody runs a
# copy of the program in the scratch folder, since the build tree may lie where only root can
# reach (a clone in /root).
# Usage: stale_font_cache.sh WUGGLE WUGGLE_USER
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
wuggle=$(realpath "$1") user=$(realpath "$2")

# TRACE: a start-up to the control window and its Quit, traced
start_and_quit() {
    traced "$1" %file HOME="$home"
    quit_traced || fail "the start-up traced to $1"
}
# TRACE: the calls that made, changed or removed a file, and succeeded
writes() {
    grep -E " = 0$|open(at2?)?\(.*($writing_flags).* = [0-9]+$" "$1" |
        grep -E "(open|openat|openat2|$changing_calls)\("
}

stale_font_cache() {
    local home font written elsewhere made again
    scratch
    home=$work/home
    mkdir -p "$home/.local/share/fonts"
    font=$(fc-list : file | grep -iE "\.(otf|ttf):" | head -n 1 | cut -d: -f1)
    [ -n "$font" ] || fail "no font file to install"
    cp "$font" "$home/.local/share/fonts/"
    if [ "$(id -u)" -eq 0 ]; then
        chmod 755 "$work"
        cp "$wuggle" "$work/wuggle"
        chmod 755 "$work/wuggle"
        wuggle=$work/wuggle
        chown -R nobody "$home"
        strace_as=(-u nobody)
    fi

    start_and_quit "$work/stale.trace"
    written=$(writes "$work/stale.trace")
    elsewhere=$(grep -oE '"[^"]+"' <<<"$written" | tr -d '"' | sed -E "s#//+#/#g" |
        grep -vxE "$home/\.cache|$home/\.cache/fontconfig(/.*)?")
    [ -z "$elsewhere" ] || fail "with a stale font cache, wrote outside fontconfig's cache: $(head -n 3 <<<"$elsewhere")"
    made=$(find "$home/.cache/fontconfig" -name "*.cache-*" 2>/dev/null | wc -l)
    echo "stale cache: $(wc -l <<<"$written") writing calls, all in ~/.cache/fontconfig; $made cache file(s) there"

    start_and_quit "$work/fresh.trace"
    again=$(writes "$work/fresh.trace")
    [ -z "$again" ] || fail "with the cache fresh, wrote: $(head -n 3 <<<"$again")"
    echo "stale font cache: passed"
}
on_xvfb -- stale_font_cache
