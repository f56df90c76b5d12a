#!/usr/bin/env bash
# The program on the desktops people use: no window manager, IceWM, Openbox, Xfwm4 and Mutter
# (in its X11 mode), each started before the program and 1 s after it, and Weston with
# Xwayland. Each desktop runs on its own private server, all at once. On each: the control
# window is centred by its outer size, the about window takes its place and gives it back,
# the program ends cleanly when killed; with a scripted stream a box comes up, then the crash
# dialog beside it, which is centred, has both client heights, does Details and Close while
# the box is open and refuses the manager's close; then the box and its follow-up are answered.
# Every window wears the frame the program draws and none from the manager: the caption's
# title is read back from the screen, the caption drags the window, the control window's close
# box ends the program, and a shaded window comes back unshaded. A person typing into a
# terminal while a box and the crash dialog come up keeps the keys, and both stay above the
# terminal until clicked; a person idle finds the box focused. The control window keeps its
# place after thirty trips to About; it, a box and the crash dialog keep their sizes against
# full screen, maximise and resize.
# Usage: desktop_matrix.sh WUGGLE SCRIPTED_WUGGLE TYPIST
set -uo pipefail
wuggle=$1
scripted=$2
typist=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
source "$here/../../scripts/lib/fail.sh"
source "$here/../../scripts/lib/titles.sh"
source "$here/../../scripts/lib/edit_distance.sh"
results=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$results"' EXIT; [ -n "${KEEP:-}" ] && echo "logs in $results"

# The scripted program always names MSPUB, so its crash dialog bears that title.
crash_title=MSPUB
# At 96 DPI: 15 twips to the pixel. The control window's client area is 389 px high below its
# menu bar; the crash dialog's two client heights are 97 and 242 px.
collapsed=97
expanded=242
# The frame the program draws around every client area at 96 DPI: a border of 4 px, and a
# caption bar of 18 px with a line below it; the close box 16 x 14, 2 px in from the bar's end.
border=4
caption_top=23

# Stops what a case started, however the case ends: the program, and the manager with whatever
# it started (a bus), since the manager runs in a session of its own.
end_case() {
    [ -n "$app" ] && kill -KILL "$app" 2>/dev/null
    [ -n "$wm_pid" ] || return 0
    kill -- -"$wm_pid" 2>/dev/null
    wait "$wm_pid" 2>/dev/null
    wm_pid=""
}

case_body() {  # NAME WM WHEN WORK PHASE
    local name=$1 wm=$2 when=$3 work=$4 phase=$5
    wm_pid="" app=""  # not local: the exit trap reads them after the function returns
    fail_prefix="FAIL [$name]: "
    note() { echo "[$name] $*"; }
    start_wm() {
        case $wm in
            none | weston) return 0 ;;  # Weston is the display server itself
            icewm)
                mkdir -p "$work/icewm"
                echo 'Theme="win95/default.theme"' >"$work/icewm/theme"
                ICEWM_PRIVCFG="$work/icewm" setsid icewm >"$work/wm.log" 2>&1 & ;;
            openbox) HOME=$work setsid openbox >"$work/wm.log" 2>&1 & ;;
            xfwm4) HOME=$work setsid dbus-run-session -- xfwm4 --compositor=off \
                       >"$work/wm.log" 2>&1 & ;;
            mutter) HOME=$work setsid dbus-run-session -- mutter --x11 --replace --sm-disable \
                        >"$work/wm.log" 2>&1 & ;;
        esac
        wm_pid=$!
        for _ in $(seq 1 200); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
            sleep 0.05
        done
        fail "$wm did not start: $(tail -3 "$work/wm.log")"
    }
    trap end_case EXIT
    window() {  # waits for a mapped window so titled; prints its id
        # A search dies of a window that goes while it looks, as a starting manager's do.
        local id
        for _ in $(seq 1 100); do
            id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
            [ -n "$id" ] && { echo "$id"; return 0; }
            sleep 0.1
        done
        local seen="" w
        for w in $(xdotool search --name "^$1\$" 2>/dev/null); do
            seen+=" $w: $(xwininfo -id "$w" 2>/dev/null | sed -n 's/.*Map State: //p') $(xprop -id "$w" WM_STATE _NET_WM_STATE 2>/dev/null | tr -s "\n\t" "  ")"
        done
        fail "no window \"$1\" on screen${seen:+ (unmapped:$seen)}"
    }
    gone() {  # waits until no mapped window is so titled, twice in a row
        local misses=0
        for _ in $(seq 1 100); do
            if xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; then
                misses=0
            else
                misses=$((misses + 1))
                [ $misses -ge 2 ] && return 0
            fi
            sleep 0.05
        done
        return 1
    }
    extents() {  # left right top bottom of the frame, 0 0 0 0 without one
        local e
        e=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
        [ "$wm" = none ] || [ -z "$e" ] && e="0 0 0 0"
        echo "$e"
    }
    settled() {  # waits for the window to hold still
        # The manager frames nothing, so there is no frame to wait for: only the place.
        local last="" now still=0
        for _ in $(seq 1 60); do
            now="$(extents "$1") $(xwininfo -id "$1" 2>/dev/null | grep Absolute | tr '\n' ' ')"
            if [ "$now" = "$last" ]; then
                still=$((still + 1))
                [ $still -ge 2 ] && return 0
            else
                still=0
            fi
            last=$now
            sleep 0.1
        done
    }
    geometry() {  # OX OY OW OH of the window, X Y WIDTH HEIGHT of its client area, on the root
        local info
        info=$(xwininfo -id "$1" 2>/dev/null) || fail "window $1 is gone"
        OX=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
        OY=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
        OW=$(sed -n 's/.*Width: *//p' <<<"$info")
        OH=$(sed -n 's/.*Height: *//p' <<<"$info")
        X=$((OX + border)) Y=$((OY + caption_top))
        WIDTH=$((OW - 2 * border)) HEIGHT=$((OH - caption_top - border))
    }
    centred() {  # ID WHAT: the outer rectangle is in the middle of the screen
        # Under Wayland no client places its windows: the compositor's shell does, and the
        # places Xwayland gives are within the compositor's frame window, not on the screen.
        [ "$wm" = weston ] && return 0
        local l r t b
        read -r l r t b < <(extents "$1")
        geometry "$1"
        local ow=$((OW + l + r)) oh=$((OH + t + b))
        local dx=$(( (OX - l) * 2 - (1024 - ow) )) dy=$(( (OY - t) * 2 - (768 - oh) ))
        ((${dx#-} <= 2 && ${dy#-} <= 2)) ||
            fail "$2: outer $ow x $oh at $((OX - l)),$((OY - t)) is not centred (frame $l $r $t $b)"
    }
    unframed() {  # ID WHAT: the manager puts nothing around the window
        local e
        e=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
        [ -z "$e" ] || [ "$e" = "0 0 0 0" ] || fail "$2: the manager adds a frame of $e"
    }
    # What a window shows, from the screen where the manager draws no screen of its own. Mutter
    # composites, and on a loaded server its compositor may keep a window's first frame on the
    # screen for a minute after the window drew over it: there the window's own contents.
    seen_from() {  # ID: sets SHOT (what import reads) and SHOT_X SHOT_Y (the window's place in it)
        if [ "$wm" = mutter ]; then SHOT=$1 SHOT_X=0 SHOT_Y=0; else SHOT=root SHOT_X=$OX SHOT_Y=$OY; fi
    }
    pixel() {  # X Y: the colour there in what SHOT shows, as #RRGGBB
        import -window "$SHOT" png:- 2>/dev/null | convert - -crop "1x1+$1+$2" -depth 8 txt:- | sed -n 's/.*\(#[0-9A-F]\{6\}\).*/\1/p'
    }
    focus() {  # ID: gives the window the focus, through the manager where one runs
        if [ "$wm" = none ]; then
            xdotool windowfocus "$1" 2>/dev/null
        else
            xdotool windowactivate "$1" 2>/dev/null || xdotool windowfocus "$1" 2>/dev/null
        fi
    }
    caption_reads() {  # ID TITLE: focused, the caption bar shows the title in the active colours
        local seen from=$((border + 2)) colour i
        # Asked of the manager as a pager asks it, where one runs: a manager that keeps its own
        # idea of the focus (Mutter) may take it back from a window focused behind its back.
        # Asked again each second, since a manager that is busy mapping may drop the request.
        for i in $(seq 0 49); do  # a manager on a loaded machine may take seconds to focus
            [ $((i % 10)) -eq 0 ] && focus "$1"
            sleep 0.1
            geometry "$1"
            seen_from "$1"
            colour=$(pixel $((SHOT_X + border)) $((SHOT_Y + border)))
            [ "$colour" = "#000080" ] && break
        done
        [ "$colour" = "#000080" ] || fail "focused, the caption starts in $colour, not navy (window $1, focus $(xdotool getwindowfocus 2>&1), active $(xprop -root _NET_ACTIVE_WINDOW 2>&1))"
        [ "$2" = "$control_title" ] && from=$((border + 19))  # after the icon
        # White (or, inactive, light grey) letters on the bar, made black on white and four
        # times as large for the reader. In this small unsmoothed bold face the reader takes
        # a letter or digit for another now and then, so one slip in six characters is
        # forgiven; a title cut short ("Fatal Er") is still far off. One thread for each reader:
        # every desktop reads at once, and a reader per core each would bury the machine.
        seen=$(import -window "$SHOT" png:- |
               convert - -crop "$((OW - from - border - 22))x18+$((SHOT_X + from))+$((SHOT_Y + border))" \
                   -colorspace gray -threshold 70% -negate -filter point -resize 400% \
                   -bordercolor white -border 20 png:- |
               OMP_THREAD_LIMIT=1 tesseract stdin stdout --psm 7 2>/dev/null)
        local want=${2//[^A-Za-z0-9]/} got=${seen//[^A-Za-z0-9]/}
        [ "$(edit_distance "$got" "$want")" -le $(( ${#want} / 6 > 0 ? ${#want} / 6 : 1 )) ] ||
            fail "the caption reads \"$seen\", want \"$2\""
    }
    drags() {  # ID WHAT: a drag by the caption moves the window as far as the pointer, for good
        geometry "$1"
        local x0=$OX y0=$OY
        xdotool mousemove $((OX + 60)) $((OY + border + 9)) mousedown 1
        # Paced, so that the program sees a drag in steps rather than one jump.
        sleep 0.2
        xdotool mousemove_relative -- 30 20; sleep 0.1
        xdotool mousemove_relative -- 30 20; sleep 0.1
        xdotool mousemove_relative -- 20 10; sleep 0.2
        xdotool mouseup 1
        for _ in $(seq 1 20); do
            geometry "$1"
            [ $((OX - x0)) -eq 80 ] && [ $((OY - y0)) -eq 50 ] && break
            sleep 0.1
        done
        ((OX - x0 == 80 && OY - y0 == 50)) ||
            fail "$2: a drag of 80,50 by the caption moved it by $((OX - x0)),$((OY - y0))"
        # Whatever place the program held the window to a moment ago gives way to the drag.
        # Nothing must move for a while longer than the program holds a window to a place.
        local x1=$OX y1=$OY
        sleep 1.2
        geometry "$1"
        [ "$OX,$OY" = "$x1,$y1" ] || fail "$2: dragged to $x1,$y1, it went back to $OX,$OY"
    }
    shade_comes_back() {  # ID WHAT: a window that another program shades is unshaded again
        wmctrl -i -r "$1" -b add,shaded 2>/dev/null || fail "wmctrl could not shade $2"
        for _ in $(seq 1 40); do
            sleep 0.1
            xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q SHADED && continue
            [ "$(xwininfo -id "$1" 2>/dev/null | sed -n 's/.*Map State: //p')" = IsViewable ] && return 0
        done
        fail "$2 stayed shaded: $(xprop -id "$1" _NET_WM_STATE 2>/dev/null)"
    }
    close_box_ends() {  # ID: the control window's close box ends the program as Quit does
        geometry "$1"
        xdotool mousemove $((OX + OW - border - 2 - 8)) $((OY + border + 9)) click 1
        for _ in $(seq 1 40); do kill -0 "$app" 2>/dev/null || break; sleep 0.05; done
        kill -0 "$app" 2>/dev/null && fail "the close box did not end the program"
        wait "$app"; local status=$?
        [ "$status" -eq 0 ] || fail "closed by its close box, it ended with status $status"
        app=""
    }
    click() {  # ID X Y: clicks a point of the window's client area
        geometry "$1"
        xdotool mousemove $((X + $2)) $((Y + $3)) click 1
        sleep 0.15
    }
    start_app() {  # PROGRAM ARG...
        "$@" & app=$!
        # A late manager comes once the program's control window is on the screen.
        if [ "$when" = after ]; then window "$control_title" >/dev/null || exit 1; start_wm; fi
    }
    ends_cleanly() {
        kill -TERM "$app"
        for _ in $(seq 1 40); do kill -0 "$app" 2>/dev/null || break; sleep 0.05; done
        kill -0 "$app" 2>/dev/null && fail "still running 2 s after it was killed"
        wait "$app"; local status=$?
        [ "$status" -eq 143 ] || fail "killed, it ended with status $status"
        app=""
    }
    refuses_close() {  # ID TITLE: the manager's close (its button, Alt+F4) leaves it there
        wmctrl -i -c "$1" 2>/dev/null
        xdotool windowfocus "$1" 2>/dev/null; xdotool key alt+F4
        # Nothing must happen: a manager that closes it does so at once, well within this.
        sleep 0.4
        xdotool search --onlyvisible --name "^$2\$" >/dev/null || fail "the manager closed \"$2\""
        local actions
        actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS 2>/dev/null)
        [[ "$actions" == *_NET_WM_ACTION_CLOSE* ]] && note "$2: the manager lists a close action it cannot carry out"
        return 0
    }

    blank_icon() {  # a box offers no icon of its own, only one masked out whole
        xprop -id "$1" _NET_WM_ICON 2>/dev/null | grep -q 'not found' || fail "a box has an icon"
        xprop -id "$1" WM_HINTS 2>/dev/null | grep -q 'mask for icon' || fail "a box's icon has no mask"
    }

    [ "$when" = before ] && start_wm
    if [ "$wm" = weston ]; then [ "$phase" = shipped ] || weston_body; return; fi
    case $phase in
        typing | typing-maximised) typing_body "${phase#typing}"; return ;;
        idle) idle_body; return ;;
        place) place_body; return ;;
    esac

    # The shipped program: centring, the about window and back, the end by a signal.
    [ "$phase" = shipped ] && {
    start_app "$wuggle"
    local control about
    control=$(window "$control_title") || exit 1
    settled "$control"
    centred "$control" "control window"
    unframed "$control" "control window"
    ! xprop -id "$control" _NET_WM_STATE 2>/dev/null | grep -q SKIP_TASKBAR ||
        fail "the control window is kept out of the taskbar"
    caption_reads "$control" "$control_title"
    drags "$control" "control window"
    click "$control" 20 8  # the About menu item
    about=$(window "$about_title") || exit 1
    gone "$control_title" || fail "the control window stayed beside the about window"
    settled "$about"
    centred "$about" "about window"
    unframed "$about" "about window"
    caption_reads "$about" "$about_title"
    refuses_close "$about" "$about_title"
    click "$about" 230 393  # Excellent!
    control=$(window "$control_title") || exit 1
    gone "$about_title" || fail "the about window stayed after its button"
    [ "$wm" = none ] || shade_comes_back "$control" "control window"
    close_box_ends "$control"
    echo "[$name] passed"
    }

    # The scripted program: box 15 at the first tick, the crash dialog at the second.
    [ "$phase" = run ] || return 0
    start_app "$scripted" 15 51
    control=$(window "$control_title") || exit 1
    settled "$control"
    geometry "$control"
    local menu=$((HEIGHT - 389))
    click "$control" 25 $((menu + 111))   # Small (1 to 10)
    click "$control" 256 $((menu + 140))  # 1/4 Second
    click "$control" 111 $((menu + 361))  # Go for it!
    local box dialog
    box=$(window "$tick_box_title") || exit 1
    dialog=$(window "$crash_title") || exit 1
    blank_icon "$box"
    unframed "$box" "box"
    settled "$dialog"
    centred "$dialog" "crash dialog"
    unframed "$dialog" "crash dialog"
    caption_reads "$dialog" "$crash_title"
    drags "$dialog" "crash dialog"  # within a second of its showing
    geometry "$dialog"
    [ "$HEIGHT" -eq $collapsed ] || fail "collapsed client $HEIGHT px high, want $collapsed"
    refuses_close "$dialog" "$crash_title"
    click "$dialog" 350 77  # Details>>, with the box still open
    for _ in $(seq 1 50); do geometry "$dialog"; [ "$HEIGHT" -eq $expanded ] && break; sleep 0.1; done
    [ "$HEIGHT" -eq $expanded ] || fail "expanded client $HEIGHT px high, want $expanded"
    click "$dialog" 350 19  # Close
    gone "$crash_title" || fail "Close did not put the dialog away while the box was open"
    xdotool search --onlyvisible --name "^$tick_box_title\$" >/dev/null || fail "the box went with the dialog"
    caption_reads "$box" "$tick_box_title"
    geometry "$box"
    click "$box" $(( (WIDTH - 237) / 2 + 118 )) $((HEIGHT - 23))  # Retry
    local followup
    followup=$(window "$retry_box_title") || exit 1
    geometry "$followup"
    click "$followup" $((WIDTH / 2)) $((HEIGHT - 23))  # OK
    gone "$retry_box_title" || fail "the follow-up box was not answered"
    gone "$tick_box_title" || fail "the box was not answered"
    ends_cleanly
    echo "[$name] passed"
}

# Xwayland as Debian ships it takes no input through XTest (that needs libei): nothing can be
# clicked or typed. What needs no input is checked: the windows map at their sizes, a run that
# starts by itself brings up the box and then the crash dialog beside it at its collapsed
# height, the dialogs refuse the compositor's close, and the program ends cleanly.
weston_body() {
    start_app "$wuggle"
    control=$(window "$control_title") || exit 1
    geometry "$control"
    [ "$WIDTH" -eq 446 ] || fail "control window $WIDTH px wide, want 446"
    ends_cleanly
    start_app "$scripted" --go 15 51
    box=$(window "$tick_box_title") || exit 1
    dialog=$(window "$crash_title") || exit 1
    settled "$dialog"
    geometry "$dialog"
    [ "$HEIGHT" -eq $collapsed ] || fail "collapsed client $HEIGHT px high, want $collapsed"
    refuses_close "$dialog" "$crash_title"
    xdotool search --onlyvisible --name "^$tick_box_title\$" >/dev/null || fail "the box went"
    ends_cleanly
    echo "[$name] passed (no input under Xwayland: only what needs none)"
}

# The person at work in a terminal of their own while the errors of a run come up: every box
# and crash dialog stays in sight above the terminal, raised by a click, and takes none of the
# keys typed into it.
# A Return that a box took would answer it; a key that it took would be missing from the text.
phrase="the quick brown fox jumps over the lazy dog"
# Where no compositor runs, the screen shows the window's own pixels: its face at the corners
# of its client area and its caption bar's colour at the bar's start, not a terminal's.
own_pixels() {  # ID
    [ "$wm" = mutter ] && return 0
    geometry "$1"
    local shot=$work/screen.png at colours
    import -window root "$shot" 2>/dev/null || return 1
    colours=$(for at in "$((X + 1)),$((Y + 1))" "$((X + WIDTH - 2)),$((Y + 1))" \
                        "$((X + 1)),$((Y + HEIGHT - 2))" "$((X + WIDTH - 2)),$((Y + HEIGHT - 2))" \
                        "$((OX + border)),$((OY + border))"; do
        convert "$shot" -crop "1x1+${at%,*}+${at#*,}" -depth 8 txt:- |
            sed -n 's/.*\(#[0-9A-F]\{6\}\).*/\1/p'
    done | tr '\n' ' ')
    [[ "$colours" =~ ^(#C0C0C0 ){4}(#808080|#000080)\ $ ]] || { note "on the screen: $colours"; return 1; }
}
# A manager's full screen and maximise and another program's resize, each tried whatever the
# one before did: the window is back at its size and place a moment later. Adds what went
# wrong to `problems`.
keeps_size() {  # ID WHAT
    local how size x0 y0
    geometry "$1"
    size=${OW}x$OH x0=$OX y0=$OY
    for how in fullscreen maximised resized; do
        case $how in
            fullscreen) wmctrl -i -r "$1" -b add,fullscreen 2>/dev/null ;;
            maximised) wmctrl -i -r "$1" -b add,maximized_vert,maximized_horz 2>/dev/null ;;
            resized) xdotool windowsize "$1" 800 600 2>/dev/null ;;
        esac
        # A manager takes a moment to carry out the request, and the program one to undo it:
        # first the change, if one comes, then the way back.
        for _ in $(seq 1 10); do
            geometry "$1"
            [ "${OW}x$OH $OX,$OY" = "$size $x0,$y0" ] || break
            sleep 0.1
        done
        for _ in $(seq 1 30); do
            geometry "$1"
            [ "${OW}x$OH $OX,$OY" = "$size $x0,$y0" ] && break
            sleep 0.1
        done
        note "$2, $how: ${OW}x$OH at $OX,$OY"
        [ "${OW}x$OH $OX,$OY" = "$size $x0,$y0" ] ||
            problems+=" $how, the $2 is ${OW}x$OH at $OX,$OY, not $size at $x0,$y0;"
        # Put back as it was for the next request, where the program did not.
        wmctrl -i -r "$1" -b remove,fullscreen,maximized_vert,maximized_horz 2>/dev/null
        xdotool windowsize "$1" "${size%x*}" "${size#*x}" windowmove "$1" "$x0" "$y0" 2>/dev/null
        settled "$1"
    done
}
stands_above() {  # ID OTHER: ID is higher than OTHER in the stacking order
    local list a b ia ib
    a=$(printf '0x%x' "$1") b=$(printf '0x%x' "$2")
    if [ "$wm" = none ]; then  # the root's children, listed from the top down
        list=$(xwininfo -root -children 2>/dev/null | awk '/^ +0x/ {print $1}' | tac)
    else
        list=$(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed 's/.*# //' | tr -d ' ' | tr , '\n')
    fi
    ia=$(grep -nx "$a" <<<"$list" | cut -d: -f1) ib=$(grep -nx "$b" <<<"$list" | cut -d: -f1)
    [ -n "$ia" ] && [ -n "$ib" ] && [ "$ia" -gt "$ib" ]
}
focused_on() {  # ID: waits a few seconds for the keyboard's focus to be on the window
    for _ in $(seq 1 50); do
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}
shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
typing_body() {  # "" or "-maximised": the terminal's size
    local typed=$work/typed count=$work/count stop=$work/stop astray=$work/astray term
    # Over the middle of the screen, where the errors come up.
    xterm -T person -geometry 80x24+200+200 ${1:+-maximized} -e sh -c "stty -echo; cat >>'$typed'" &
    term=$(window person) || exit 1
    # The box comes at the 33rd tick, about 8 s after the start, the crash dialog 5 ticks later;
    # the run hides the control window, and the person has gone back to the terminal.
    local quiet; read -ra quiet < <(printf '0 %.0s' $(seq 1 32))  # ticks with no error
    start_app "$scripted" --go "${quiet[@]}" 1 0 0 0 0 51 >"$work/app.out"
    # The control window comes and goes as the run begins; on a slow start it would take the
    # keyboard from a terminal already focused.
    for _ in $(seq 1 300); do grep -qx going "$work/app.out" 2>/dev/null && break; sleep 0.1; done
    grep -qx going "$work/app.out" || fail "the run did not begin"
    focus "$term"
    focused_on "$term" || fail "the terminal did not get the focus"
    # The person's hand is on their own work: the pointer on the terminal, off the middle.
    geometry "$term"
    xdotool mousemove $((OX + 40)) $((OY + 40))
    # The terminal shows it takes keys before the person sets to work: a maximised one may
    # still be settling into its size.
    local tries
    for tries in $(seq 1 10); do
        xdotool type ready; xdotool key Return
        for _ in $(seq 1 10); do grep -qx ready "$typed" 2>/dev/null && break 2; sleep 0.1; done
        focus "$term"
    done
    [ "$tries" -lt 10 ] || fail "the terminal takes no keys"
    # Under load the start may take so long that the box comes first: that would show nothing.
    shown "$tick_box_title" && fail "the box came up before the typing began"
    : >"$typed"
    # One typist for the whole while: the person is never idle between lines.
    "$typist" "$phrase" "$stop" "$count" >"$astray" &
    local typing=$! box dialog focus_taken=no lines watchers=()
    # A box that the typing answers may be gone before it is seen at all: it took the focus.
    # What focus each window gets is logged from when it is found.
    box=$(window "$tick_box_title" 2>/dev/null) || { box=""; focus_taken=yes; }
    [ -n "$box" ] && { xev -id "$box" -event focus >"$work/box-focus" 2>&1 & watchers+=($!); }
    for _ in $(seq 1 5); do
        [ -n "$box" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$box" ] && focus_taken=yes
        sleep 0.1
    done
    dialog=$(window "$crash_title" 2>/dev/null) || { dialog=""; focus_taken=yes; }
    [ -n "$dialog" ] && { xev -id "$dialog" -event focus >"$work/dialog-focus" 2>&1 & watchers+=($!); }
    # The person clicks into their terminal, off the errors, as a click into their own window
    # raises it; with no manager nothing raises on a click, and the terminal raises itself.
    xdotool click 1
    [ "$wm" = none ] && xdotool windowraise "$term"
    # Three seconds more of typing at the least: two more lines, each 2 s long.
    lines=$(cat "$count" 2>/dev/null || echo 0)
    for _ in $(seq 1 200); do
        [ "$(cat "$count" 2>/dev/null || echo 0)" -ge $((lines + 2)) ] && break
        sleep 0.1
    done
    touch "$stop"; wait $typing
    local box_shown=no dialog_shown=no on_top=no whole=no
    shown "$tick_box_title" && box_shown=yes
    shown "$crash_title" && dialog_shown=yes
    [ -n "$box" ] && [ -n "$dialog" ] && stands_above "$box" "$term" &&
        stands_above "$dialog" "$term" && own_pixels "$dialog" && on_top=yes
    # Every key went to the terminal, and no focus came to the box or the dialog.
    [ -s "$astray" ] && focus_taken=yes
    grep -q FocusIn "$work/box-focus" "$work/dialog-focus" 2>/dev/null && focus_taken=yes
    kill "${watchers[@]}" 2>/dev/null
    lines=$(cat "$count")
    for _ in $(seq 1 50); do [ "$(wc -l <"$typed")" -ge "$lines" ] && break; sleep 0.1; done
    [ "$(wc -l <"$typed")" -eq "$lines" ] && ! grep -vqx "$phrase" "$typed" && whole=yes
    local answered=no; [ $box_shown = no ] || [ $dialog_shown = no ] && answered=yes
    note "typing$1: answered by typing $answered, on top $on_top, focus taken $focus_taken, text whole $whole"
    if [ $focus_taken = yes ] || [ $box_shown = no ] || [ $dialog_shown = no ]; then
        note "keys gone astray: $(head -c 300 "$astray"); the box's focus: $(grep -A2 Focus "$work/box-focus" 2>/dev/null | head -c 600)"
    fi
    [ $box_shown = yes ] || fail "the box was answered by the keys typed into the terminal"
    [ $dialog_shown = yes ] || fail "the crash dialog went while the person typed"
    [ $on_top = yes ] || fail "a box or the crash dialog stands below the terminal"
    [ $focus_taken = no ] || fail "a box or the crash dialog took the focus from the terminal"
    [ $whole = yes ] || fail "the text typed is not whole: $(head -c 300 "$typed")"
    # A manager may focus an error of its own accord seconds after it came, as a loaded one
    # does: the focus goes back to the terminal, and the person's next keys are theirs.
    local w
    for w in "$dialog" "$box"; do
        xdotool windowfocus "$w" 2>/dev/null
        focused_on "$term" || fail "a focus given to an error seconds after it came stayed on $(xdotool getwindowfocus 2>&1)"
    done
    xdotool type back; xdotool key Return
    for _ in $(seq 1 50); do grep -qx back "$typed" && break; sleep 0.1; done
    grep -qx back "$typed" || fail "the keys after the focus came back did not reach the terminal"
    { shown "$tick_box_title" && shown "$crash_title"; } ||
        fail "the keys after the focus came back answered an error"
    # Each keeps its size against the manager and other programs, as the control window does.
    local problems=""
    [ -z "$1" ] && keeps_size "$dialog" "crash dialog"
    # The dialog stands over the box, both in the middle of the screen.
    click "$dialog" 350 19  # Close
    gone "$crash_title" || fail "a click on Close did not put the crash dialog away"
    own_pixels "$box" || fail "the box's place on the screen shows another window"
    [ -z "$1" ] && keeps_size "$box" box
    [ -z "$problems" ] || fail "$problems"
    case $wm in
        icewm | mutter)
            # The person picks the box in the manager's window switcher, which these managers
            # switch while they hold the keyboard: it is theirs, and Return answers the box.
            geometry "$term"
            xdotool mousemove $((OX + 40)) $((OY + 40))
            xdotool keydown alt key Tab sleep 0.3 keyup alt
            focused_on "$box" || fail "the box picked in the window switcher did not keep the focus"
            xdotool key Return
            gone "$tick_box_title" || fail "Return did not answer the box picked in the switcher" ;;
        *)
            geometry "$box"
            click "$box" $((WIDTH / 2)) $((HEIGHT - 23))  # OK
            gone "$tick_box_title" || fail "a click on OK did not answer the box" ;;
    esac
    sleep 0.5  # a few ticks more, which match nothing
    kill -0 "$app" 2>/dev/null || fail "the run ended after the box and the dialog"
    ends_cleanly
    echo "[$name] passed"
}
idle_body() {  # no one at the keyboard: the box takes the focus and Return answers it
    local quiet; read -ra quiet < <(printf '0 %.0s' $(seq 1 12))
    start_app "$scripted" --go "${quiet[@]}" 1
    local box focus_taken=no
    box=$(window "$tick_box_title") || exit 1
    focused_on "$box" && focus_taken=yes
    note "idle: focus taken $focus_taken"
    [ $focus_taken = yes ] || fail "the box did not take the focus (it is on $(xdotool getwindowfocus 2>&1))"
    xdotool key Return
    gone "$tick_box_title" || fail "Return did not answer the box"
    ends_cleanly
    echo "[$name] passed"
}
# The control window after About and back, thirty times, and against a manager's full screen,
# maximise and another program's resize: where it was left, at its own size.
place_body() {
    start_app "$wuggle"
    local control about x0 y0 tops="" bad=0
    control=$(window "$control_title") || exit 1
    settled "$control"
    geometry "$control"
    x0=$OX y0=$OY
    # Each window is looked at a moment, longer than the program holds a window to a place it
    # gave it, as a person reads it.
    for _ in $(seq 1 30); do
        sleep 1.1
        click "$control" 20 8  # About
        about=$(window "$about_title") || exit 1
        settled "$about"
        sleep 0.5
        click "$about" 230 393  # Excellent!
        control=$(window "$control_title") || exit 1
        gone "$about_title" || fail "the about window stayed after its button"
        settled "$control"
        geometry "$control"
        tops+=" $OY"
        [ "$OX,$OY" = "$x0,$y0" ] || bad=1
    done
    note "about trips: left at $x0,$y0, tops after each:$tops"
    # Each request is tried whatever the one before did, and all of them said.
    local problems=""
    [ $bad = 0 ] || problems+=" after About and back the control window moved from $x0,$y0;"
    geometry "$control"
    [ "${OW}x$OH" = 454x435 ] || problems+=" the control window is ${OW}x$OH, not 454x435;"
    keeps_size "$control" "control window"
    [ -z "$problems" ] || fail "$problems"
    echo "[$name] passed"
}

run_case() {  # NAME WM WHEN PHASE: one program on a server of its own
    local work
    work=$(mktemp -d)
    (
        if [ "$2" = weston ]; then
            start_weston "$work" || exit 1
        else
            start_xvfb 1024x768 -dpi 96 -noreset || exit 1
        fi
        ( case_body "$1" "$2" "$3" "$work" "$4" )
        status=$?
        if [ "$2" = weston ]; then
            kill "$weston_pid" 2>/dev/null
            wait "$weston_pid" 2>/dev/null
        fi
        stop_xvfb
        exit $status
    ) >"$results/$1.$4.log" 2>&1
    echo $? >"$results/$1.$4.status"
    rm -rf "$work"
}

# A Wayland session: Weston on its headless back end, with Xwayland for X programs. Weston
# picks a free display number for Xwayland and says which in its log.
start_weston() {
    local work=$1
    mkdir -m 700 "$work/runtime"
    XDG_RUNTIME_DIR=$work/runtime weston --backend=headless-backend.so --xwayland \
        --socket=wayland-wuggle --width=1024 --height=768 --idle-time=0 \
        --log="$work/weston.log" >/dev/null 2>&1 &
    weston_pid=$!
    local display=""
    for _ in $(seq 1 100); do
        display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" 2>/dev/null)
        [ -n "$display" ] && break
        sleep 0.05
    done
    if [ -z "$display" ]; then
        echo "Weston did not start:" >&2
        cat "$work/weston.log" >&2
        return 1
    fi
    export DISPLAY=$display
}

cases=(none:none:before)
for wm in icewm openbox xfwm4 mutter; do
    cases+=("$wm-first:$wm:before" "$wm-late:$wm:after")
done
cases+=(weston:weston:before)
# DESKTOPS="name ..." runs only those.
if [ -n "${DESKTOPS:-}" ]; then
    wanted=()
    for c in "${cases[@]}"; do [[ " $DESKTOPS " == *" ${c%%:*} "* ]] && wanted+=("$c"); done
    cases=("${wanted[@]}")
fi
# The person's cases need the manager only once it runs; they are not repeated for a late one.
# PHASES="phase ..." runs only those.
phases() {  # NAME
    local all p
    case $1 in
        *-late | weston) all="shipped run" ;;
        *) all="shipped run typing typing-maximised idle place" ;;
    esac
    for p in $all; do [[ -z "${PHASES:-}" || " $PHASES " == *" $p "* ]] && echo "$p"; done
}
for c in "${cases[@]}"; do
    IFS=: read -r name wm when <<<"$c"
    for phase in $(phases "$name"); do
        run_case "$name" "$wm" "$when" "$phase" &
    done
done
wait

passed=0 failed=0
for c in "${cases[@]}"; do
    name=${c%%:*}
    ok=1
    for phase in $(phases "$name"); do
        if [ "$(cat "$results/$name.$phase.status")" != 0 ]; then
            ok=0
            cat "$results/$name.$phase.log" >&2
        fi
        grep -h '^\[' "$results/$name.$phase.log" | grep -v passed || true
    done
    if [ $ok = 1 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
done
echo "desktops: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
