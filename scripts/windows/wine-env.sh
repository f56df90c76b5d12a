# Sourced by the Windows scripts: a Wine prefix of the build tree that nothing else shares, and
# a display of its own. Needs $root set to the repository.

export WINEPREFIX="$root/build/windows/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no Mono or Gecko installer prompts

source "$root/scripts/lib/xvfb.sh"

# Starts a private Xvfb (on a display number that it picks itself, so that runs side by side
# never collide) of SCREEN (WxH, 1280x1024 unless given) and stops it, and Wine's server, when
# the script exits.
start_display() {
    xvfb_work=$(mktemp -d)
    start_xvfb "$xvfb_work" "${1:-1280x1024}" || { rm -rf "$xvfb_work"; return 1; }
    trap 'kill "$xvfb_pid" 2>/dev/null || true; wineserver -k 2>/dev/null || true
          rm -rf "$xvfb_work"' EXIT
}

# prepare_prefix [DPI [bare]]: creates the prefix once. Programs run in a virtual desktop of
# 1024 x 768 at 96 DPI (as many more pixels as the density is higher) that Wine draws itself,
# captions and frames included, so that window sizes and the screen are the same on every
# machine and need no window manager. "bare" leaves the prefix as Wine makes it, with no fonts
# put into it, as a user's own prefix is.
prepare_prefix() {
    local dpi=${1:-96} bare=${2:-}
    if [ ! -f "$WINEPREFIX/.wuggle-ready" ]; then
        new_prefix
        wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
        wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default \
            /d "$((1024 * dpi / 96))x$((768 * dpi / 96))" /f >/dev/null 2>&1
        if [ "$dpi" != 96 ]; then
            wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
                >/dev/null 2>&1
            wine reg add 'HKCC\Software\Fonts' /v LogPixels /t REG_DWORD /d "$dpi" /f \
                >/dev/null 2>&1
        fi
        wineserver -w
        touch "$WINEPREFIX/.wuggle-ready"
    fi
    [ "$bare" = bare ] || install_wine_fonts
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
            WINEPREFIX=$template wineboot -i >/dev/null 2>&1
            WINEPREFIX=$template wineserver -w
            touch "$template/.wuggle-template"
        fi
    ) 9>"$template.lock"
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
