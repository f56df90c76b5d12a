#!/usr/bin/env bash
# Makes the README's screenshots from the real program: the control window, a fake message
# box and the expanded crash dialog, under a private Xvfb with IceWM's classic theme. The
# program is the Linux one with a scripted random stream (tests/fltk/screenshot_wuggle.cpp):
# a run's first tick always brings up the same box and the 22nd the crash dialog.
# Usage: scripts/screenshots.sh [output folder, default docs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/titles.sh"

if [ "${1:-}" != "--inside" ]; then
    out=$(mkdir -p "${1:-$root/docs}" && cd "${1:-$root/docs}" && pwd)
    "$root/scripts/install-deps.sh" build test run screenshots
    (cd "$root" && source scripts/lib/preset.sh && configure_preset default)
    cmake --build "$root/build/default" --target screenshot_wuggle
    exec "$root/tests/fltk/with_xvfb.sh" --dpi 96 --screen 800x600 -- "$0" --inside "$out"
fi
out=$2
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/icewm"
echo 'Theme="win95/default.theme"' >"$work/icewm/theme"
# The manager's own caption font is larger than the classic 8-point bold one and cuts the
# titles of small boxes; the theme sets none, so the preferences' one is used.
printf 'ShowTaskBar=0\nTitleFontNameXft="Nimbus Sans:size=8:bold"\n' >"$work/icewm/preferences"
ICEWM_PRIVCFG="$work/icewm" icewm >/dev/null 2>&1 &
pids+=($!)
sleep 1.5

"$root/build/default/tests/fltk/screenshot_wuggle" &
pids+=($!)

window() {  # the id of the newest window whose title matches, waiting up to 20 s
    for _ in $(seq 1 200); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "no window '$1' appeared" >&2
    return 1
}
# X Y WIDTH HEIGHT of a window's client area on the screen, as the server has it.
geometry() {
    local info
    info=$(xwininfo -id "$1")
    X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    WIDTH=$(sed -n 's/.*Width: *//p' <<<"$info")
    HEIGHT=$(sed -n 's/.*Height: *//p' <<<"$info")
}
centre() {
    geometry "$1"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
}
shot() {  # waits for the window to be painted: on a loaded machine a box maps before it draws
    sleep 0.5
    for _ in $(seq 1 20); do
        import -window "$1" -frame "$2"
        [ "$(identify -format %k "$2")" -gt 2 ] && { echo "wrote $2"; return 0; }
        sleep 0.2
    done
    echo "$2 stayed blank" >&2
    return 1
}
at() {  # clicks a point given in pixels of the control window's client area
    geometry "$control"
    xdotool mousemove $((X + $1)) $((Y + $2)) click 1
}

control=$(window "^$control_title\$")
# The program holds the window to its place for a moment while the manager frames it.
last=""
for _ in $(seq 1 30); do
    now=$(xwininfo -id "$control" | grep Absolute)
    [ "$now" = "$last" ] && break
    last=$now
    sleep 0.2
done
shot "$control" "$out/control-window.png"

# Small range and a quarter-second lapse bring errors quickly.
geometry "$control"
menu=$((HEIGHT - 389))
at 25 $((menu + 111))   # Small (1 to 10)
at 256 $((menu + 140))  # 1/4 Second
at 111 $((menu + 361))  # Go for it!

box=$(window "^$tick_box_title\$")
shot "$box" "$out/message-box.png"

# Answer every box until the crash dialog (the one titled with a program name) shows. Ticks
# go on while a box is open, so the dialog may come up above one: it is looked for first.
titles="^($(IFS="|"; echo "${box_titles[*]}"))\$"
dialog=""
for _ in $(seq 1 600); do
    boxes=()
    for id in $(xdotool search --onlyvisible --class wuggle 2>/dev/null); do
        name=$(xdotool getwindowname "$id" 2>/dev/null) || continue  # answered meanwhile
        if [[ "$name" =~ $titles ]]; then
            boxes+=("$id")
        elif [ -n "$name" ] && [ "$id" != "$control" ]; then
            dialog=$id
        fi
    done
    [ -n "$dialog" ] && break
    for id in "${boxes[@]}"; do
        centre "$id"
        xdotool key --window "$id" Return 2>/dev/null || xdotool key Return
    done
    sleep 0.2
done
[ -n "$dialog" ] || { echo "the crash dialog never showed" >&2; exit 1; }
centre "$dialog"
xdotool key alt+d
shot "$dialog" "$out/crash-dialog.png"
