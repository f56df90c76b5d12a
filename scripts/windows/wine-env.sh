# Sourced by the Windows scripts: a Wine prefix of the build tree that nothing else shares, and
# a display of its own. Needs $root set to the repository.

export WINEPREFIX="$root/build/windows/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no Mono or Gecko installer prompts

# Starts Xvfb on a display number that it picks itself, so that runs side by side never
# collide, and stops it when the script exits.
start_display() {
    local numberfile
    numberfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numberfile" >/dev/null 2>&1 &
    xvfb_pid=$!
    trap 'kill "$xvfb_pid" 2>/dev/null || true; wineserver -k 2>/dev/null || true' EXIT
    for _ in $(seq 100); do
        [ -s "$numberfile" ] && break
        sleep 0.1
    done
    [ -s "$numberfile" ] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$(head -n1 "$numberfile")"
    rm -f "$numberfile"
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
