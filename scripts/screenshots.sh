#!/usr/bin/env bash
# Makes the README's picture from the real program under Mutter, the desktop most people
# have: the control window, a fake message box and the expanded crash dialog, each grabbed
# with the frame it draws itself, side by side in one picture (docs/under-mutter.png), and each
# on its own for the software centres' listing (control-window.png, message-box.png and
# crash-dialog.png). The program is the Linux one with a scripted random stream
# (tests/fltk/screenshot_wuggle.cpp): a run's first tick always brings up the same box and the
# 22nd the crash dialog.
# Usage: scripts/screenshots.sh [output folder, default docs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/titles.sh"
source "$root/scripts/lib/xvfb.sh"

cleanup() {  # the manager, the program and the scratch folder
    for pid in "${pids[@]}"; do kill -- "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
window() {  # the id of the newest window whose title matches, waiting up to 20 s
    for _ in $(seq 1 200); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "no window '$1' appeared" >&2
    return 1
}
# X Y WIDTH HEIGHT of a window's client area on the screen, inside the frame the program
# draws itself: a border of 4 px and, above, a caption bar with the line below it, 23 px.
geometry() {
    local info
    info=$(xwininfo -id "$1")
    X=$(( $(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info") + 4 ))
    Y=$(( $(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info") + 23 ))
    WIDTH=$(( $(sed -n 's/.*Width: *//p' <<<"$info") - 8 ))
    HEIGHT=$(( $(sed -n 's/.*Height: *//p' <<<"$info") - 27 ))
}
centre() {
    geometry "$1"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
}
shot() {  # waits for the window to be painted: on a loaded machine a box maps before it draws
    sleep 0.5
    for _ in $(seq 1 20); do
        import -window "$1" "$2"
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

# OUT: takes the pictures on the current display and writes them to the folder OUT.
take_pictures() {
    local out=$1
    work=$(mktemp -d)
    pids=()
    trap cleanup EXIT

    HOME=$work setsid dbus-run-session -- mutter --x11 --replace --sm-disable >/dev/null 2>&1 &
    pids+=(-$!)  # its own session: the manager and its bus end together
    for _ in $(seq 1 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
    sleep 1

    "$root/build/default/tests/fltk/screenshot_wuggle" &
    pids+=($!)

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
    # On the desktop's grey, the control window at the left, the box above the dialog at the right.
    bg="#3d3846"
    convert -background "$bg" -bordercolor "$bg" \( "$out/control-window.png" -border 8 \) \
        \( \( "$out/message-box.png" -border 8 \) \( "$out/crash-dialog.png" -border 8 \) \
           -gravity center -append \) -gravity north +append -border 8 "$out/under-mutter.png"
    echo "wrote $out/under-mutter.png"
}

out=$(mkdir -p "${1:-$root/docs}" && cd "${1:-$root/docs}" && pwd)
"$root/scripts/install-deps.sh" build test run screenshots
(cd "$root" && source scripts/lib/preset.sh && configure_preset default)
cmake --build "$root/build/default" --target screenshot_wuggle
on_xvfb --dpi 96 --screen 1024x768 -- take_pictures "$out"
