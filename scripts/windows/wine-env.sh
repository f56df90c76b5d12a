# Sourced by the Windows scripts: a Wine prefix of the build tree that nothing else shares, and
# a display of its own. Needs $root set to the repository.

export WINEPREFIX="$root/build/windows/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no Mono or Gecko installer prompts

source "$root/scripts/lib/xvfb.sh"

# Starts a private Xvfb (on a display number that it picks itself, so that runs side by side
# never collide) and stops it, and Wine's server, when the script exits.
start_display() {
    xvfb_work=$(mktemp -d)
    start_xvfb "$xvfb_work" 1280x1024 || { rm -rf "$xvfb_work"; return 1; }
    trap 'kill "$xvfb_pid" 2>/dev/null || true; wineserver -k 2>/dev/null || true
          rm -rf "$xvfb_work"' EXIT
}

# Creates the prefix once. Programs run in a virtual desktop of 1024 x 768 that Wine draws
# itself, captions and frames included, so that window sizes and the screen are the same on
# every machine and need no window manager.
prepare_prefix() {
    if [ ! -f "$WINEPREFIX/.wuggle-ready" ]; then
        mkdir -p "$WINEPREFIX"
        wineboot -i >/dev/null 2>&1
        wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
        wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f \
            >/dev/null 2>&1
        wineserver -w
        touch "$WINEPREFIX/.wuggle-ready"
    fi
    install_wine_fonts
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
