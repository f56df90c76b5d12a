# shellcheck shell=bash
# Sourced by the Windows scripts: a Wine prefix of the build tree that nothing else shares, and
# a display of its own. Needs $root set to the repository.

export WINEPREFIX="${root:?}/build/windows/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no Mono or Gecko installer prompts

source "$root/scripts/lib/xvfb.sh"

# Starts a private Xvfb of 1280x1024 and stops it, and Wine's server, when the script exits.
start_display() {
    start_sized_display 1280x1024
}
# start_sized_display SCREEN: the same with a screen of SCREEN (WxH).
start_sized_display() {
    start_xvfb "$1" || return 1
    trap 'stop_xvfb; wineserver -k 2>/dev/null || true' EXIT
}

# wine_quietly COMMAND [ARG ...]: runs COMMAND (wine, wineboot) with its chatter kept out of the
# logs; when it fails, says which command failed, what it printed and how much disk is left (a
# prefix takes 1.3 GB, and a full disk fails it), and returns its status. The scripts run with
# errexit, where a failure that printed nothing would end a suite with an empty log.
wine_quietly() {
    local out status=0
    out=$(mktemp)
    "$@" >"$out" 2>&1 || status=$?
    if [ $status -ne 0 ]; then
        echo "in the Wine prefix $WINEPREFIX, '$*' failed ($status):" >&2
        tail -n 20 "$out" >&2
        df -h "$WINEPREFIX" >&2 2>/dev/null || true
    fi
    rm -f "$out"
    return $status
}

# Creates the prefix once, as prepare_prefix_at 96 copied does.
prepare_prefix() {
    prepare_prefix_at 96 copied
}
# prepare_prefix_at DPI copied|bare: creates the prefix once. Programs run in a virtual desktop of
# 1024 x 768 at 96 DPI (as many more pixels as the density is higher) that Wine draws itself,
# captions and frames included, so that window sizes and the screen are the same on every
# machine and need no window manager. "bare" leaves the prefix as Wine makes it, with no fonts
# put into it, as a user's own prefix is; "copied" copies Windows' fonts into it.
prepare_prefix_at() {
    local dpi=$1 fonts=$2
    if [ ! -f "$WINEPREFIX/.wuggle-ready" ]; then
        new_prefix || return 1
        wine_quietly wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f || return 1
        wine_quietly wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default \
            /d "$((1024 * dpi / 96))x$((768 * dpi / 96))" /f || return 1
        if [ "$dpi" != 96 ]; then
            wine_quietly wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
                /d "$dpi" /f || return 1
            wine_quietly wine reg add 'HKCC\Software\Fonts' /v LogPixels /t REG_DWORD /d "$dpi" /f ||
                return 1
        fi
        wineserver -w
        touch "$WINEPREFIX/.wuggle-ready"
    fi
    [ "$fonts" = bare ] || install_wine_fonts
}

# Makes $WINEPREFIX once as wineboot makes it, with nothing changed: there Wine has no virtual
# desktop and each of a program's windows is an X window of its own.
plain_prefix() {
    [ -f "$WINEPREFIX/.wuggle-ready" ] && return 0
    new_prefix
    touch "$WINEPREFIX/.wuggle-ready"
}

# Makes $WINEPREFIX as wineboot makes a prefix, from one made once beside it: its system
# folders (1.3 GB with the 32-bit ones, the same in every prefix) are hard links to that one's,
# and the registry and everything written later are the prefix's own. Wine replaces what it
# writes rather than writing into it, so the prefixes never change each other.
new_prefix() {
    local template
    template="$(dirname "$WINEPREFIX")/wineprefix-template"
    (
        flock 9
        if [ ! -f "$template/.wuggle-template" ]; then
            rm -rf "$template"
            mkdir -p "$template"
            WINEPREFIX=$template wine_quietly wineboot -i || exit 1
            WINEPREFIX=$template wineserver -w
            touch "$template/.wuggle-template"
        fi
    ) 9>"$template.lock" || return 1
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    cp -al "$template/drive_c" "$WINEPREFIX/"
    cp -a "$template/dosdevices" "$template"/*.reg "$template/.update-timestamp" "$WINEPREFIX/"
}

# Debian's Wine does not find the fonts of fonts-wine where that package puts them, and falls
# back to whatever the system has (DejaVu Sans for dialogs, "r" for the close glyph). They are
# loaded from the prefix's Fonts folder, as on Windows.
install_wine_fonts() {
    local fonts=/usr/share/wine/fonts
    [ -d "$fonts" ] || { echo "fonts-wine is not installed" >&2; return 1; }
    mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
    cp -u "$fonts"/* "$WINEPREFIX/drive_c/windows/Fonts/"
}
