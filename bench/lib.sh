# shellcheck shell=bash
# Sourced by the benchmarks that time the Linux program's windows beside other X programs'.
# Needs $root set to the repository; brings on_xvfb with it.
source "${root:?}/scripts/lib/xvfb.sh"

# build_targets TARGET...: installs what the benchmarks need and is missing, xmessage among it,
# and builds the targets in the default preset's tree.
build_targets() {
    "$root/scripts/install-deps.sh" build test run
    dpkg-query -W x11-utils >/dev/null 2>&1 ||
        { echo "needs xmessage (x11-utils) installed" >&2; exit 1; }
    cmake --preset default -S "$root" >/dev/null
    cmake --build "$root/build/default" --target "$@" -j "$(nproc)" >/dev/null
}

# at_densities DPIS NOTE COMMAND [ARG ...]: for each density of DPIS, a heading with the
# density, its screen and NOTE, then COMMAND on a private server of that density whose screen
# is 1024x768 as many times larger.
at_densities() {
    local dpis=$1 note=$2 dpi screen
    shift 2
    for dpi in $dpis; do
        screen=$((1024 * dpi / 96))x$((768 * dpi / 96))
        echo
        echo "### $dpi DPI ($screen)$note"
        echo
        on_xvfb --dpi "$dpi" --screen "$screen" -- "$@"
    done
}

# command_of INDEX: splits the script's commands[INDEX], whose words are separated by "|",
# into the caller's cmd.
command_of() {
    # shellcheck disable=SC2034,SC2154 # cmd is the caller's, commands the script's
    IFS='|' read -r -a cmd <<<"${commands[$1]}"
}

# rounds RUNS: the script's run_one INDEX once for each program to warm up, what it found then
# forgotten, then RUNS rounds of all of them, each round starting one program further on so
# that none always runs first.
rounds() {
    # shellcheck disable=SC2154 # names is the script's
    local n=${#names[@]} i round k
    for i in $(seq 0 $((n - 1))); do run_one "$i"; done
    results=()
    for round in $(seq 1 "$1"); do
        for k in $(seq 0 $((n - 1))); do run_one $(((round + k) % n)); done
    done
}

median() { sort -n | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
# INDEX FIELD: the median of that field over the lines the script's results[INDEX] holds.
column() {
    # shellcheck disable=SC2154 # results is the script's
    printf '%s' "${results[$1]}" | awk -v f="$2" 'NF {print $f}' | median
}
