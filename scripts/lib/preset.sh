# shellcheck shell=bash
# Sourced, not run. configure_preset PRESET [BUILD_DIR]: configures a preset quietly, in its
# own folder build/PRESET or in BUILD_DIR. A folder that an older checkout configured for
# another generator (the presets once used Make) is configured afresh; what else it holds, a
# Wine prefix for one, stays.
configure_preset() {
    local preset=$1 dir=${2:-build/$1}
    if [ -f "$dir/CMakeCache.txt" ] &&
        ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$dir/CMakeCache.txt"; then
        rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
    fi
    cmake --preset "$preset" -B "$dir" >/dev/null
}
