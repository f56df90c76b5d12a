#!/usr/bin/env bash
# Test hooks never reach the shipped program. Its symbols hold the program's own code (the
# clock-seeded stream, the windows) and nothing of the test drivers, the fake host, the
# scripted stream or GoogleTest. And it takes no command line and no environment variable of
# its own: started with arguments that a toolkit or a test hook would act on and with such
# variables set, it opens the same control window, pixel for pixel, at the same place as
# when started bare, and Quit ends it with status 0 either way.
# Usage: shipped_is_clean.sh WUGGLE WUGGLE_USER
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
wuggle=$1 user=$2

symbols=$(nm -C "$wuggle") || fail "cannot read the symbols of $wuggle"
for own in "host::ClockRandom::reseed" "ui::Program::start" "core::RunTick"; do
    grep -qF "$own" <<<"$symbols" || fail "no $own in $wuggle: a check on its symbols proves nothing"
done
hooks=$(grep -E "fltk_testing::|testing_support::|testing::|endurance::|ScriptedRandom|FakeHost|RecordingEvents|gtest|GTEST" <<<"$symbols")
[ -z "$hooks" ] || fail "test code in the shipped program: $(head -n 5 <<<"$hooks")"

# NAME: the control window of the program $app as it opens, then Quit; status 1 where it did
# not open or Quit did not end it.
look() {
    local g id
    g=$("$user" geometry "$control_title") || return 1
    echo "$g" >"$work/$1.geometry"
    id=$(xdotool search --onlyvisible --name "^$control_title\$" | head -n 1)
    import -window "$id" "$work/$1.png" || return 1
    "$user" click cmdQUIT
    wait_gone "$app" 5 || return 1
    wait "$app"
    local status=$?
    app=''
    return $status
}

started_alike() {
    local differ
    scratch
    "$wuggle" & app=$!
    look bare || fail "started bare, it did not open and quit cleanly"
    env WUGGLE_TEST=1 WUGGLE_SEED=1 WUGGLE_DEBUG=1 WUGGLE_RANGE=10 WUGGLE_LAPSE=250 \
        WUGGLE_DRIVER=1 WUGGLE_SCRIPT=/dev/null \
        "$wuggle" --test --seed=1 --range 10 --lapse 250 -geometry 200x100+0+0 -iconic \
        -scheme plastic -bg red -fg yellow -display :9999 -name other -title other &
    app=$!
    look given || fail "given arguments and variables, it did not open and quit cleanly"
    cmp -s "$work/bare.geometry" "$work/given.geometry" ||
        fail "the window moved: $(cat "$work/bare.geometry") against $(cat "$work/given.geometry")"
    differ=$(compare -metric AE "$work/bare.png" "$work/given.png" null: 2>&1)
    [ "${differ%% *}" = 0 ] || fail "the window looks different: $differ pixels"
    echo "shipped is clean: passed"
}
on_xvfb -- started_alike
