#!/usr/bin/env bash
# Makes the release files in one folder: the Debian package, a zip for each Windows
# architecture (the program, its licence and a short text on what it does and how to end a
# run) and SHA256SUMS. The files are the same, byte for byte, on every build of a commit: time
# stamps come from the commit (the Windows programs' link time among them), the zips list their
# files in a fixed order.
# Usage: scripts/release.sh [OUT_DIR, default build/release-files] [BUILD_ROOT, default build]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
out=${1:-build/release-files}
broot=${2:-build}
scripts/install-deps.sh build windows-build
source scripts/lib/preset.sh
source scripts/lib/fail.sh
fail_prefix="release: "

# Run with sudo from a clone in a user's home, git would not read a checkout of another owner
# as root; this one is the checkout the script belongs to.
SOURCE_DATE_EPOCH=$(git -c safe.directory="$root" log -1 --format=%ct 2>/dev/null) ||
    fail "not a git checkout"
export SOURCE_DATE_EPOCH
version=$(sed -n 's/^project(wuggle VERSION \([^ ]*\) .*/\1/p' CMakeLists.txt)

# The three builds side by side, each on its own share of the cores.
build() {  # PRESET TARGET...
    local preset=$1
    shift
    configure_preset "$preset" "$broot/$preset"
    cmake --build "$broot/$preset" --target "$@" >"$broot/$preset.log" 2>&1 ||
        { cat "$broot/$preset.log" >&2; return 1; }
}
mkdir -p "$broot"
pids=()
build release all & pids+=($!)
build windows-release wuggle & pids+=($!)
build windows-i686-release wuggle & pids+=($!)
for pid in "${pids[@]}"; do wait "$pid" || fail "a build failed"; done

rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)
(cd "$broot/release" && cpack -G DEB -B "$PWD/package" >cpack.log 2>&1) ||
    { cat "$broot/release/cpack.log" >&2; fail "cpack failed"; }
cp "$broot/release/package/wuggle_${version}_amd64.deb" "$out/"

# Windows people read text in Notepad: CRLF line ends.
crlf() { sed 's/$/\r/' "$1" >"$2"; }
for arch in x86_64 i686; do
    case $arch in
        x86_64) preset=windows-release name="64-bit" ;;
        i686) preset=windows-i686-release name="32-bit" ;;
    esac
    folder=wuggle-$version-windows-$arch
    stage=$broot/$preset/zip/$folder
    rm -rf "${stage:?}"
    mkdir -p "$stage"
    cp "$broot/$preset/host/win32/wuggle.exe" "$stage/wuggle.exe"
    crlf LICENSE "$stage/LICENSE.txt"
    sed -e "s/@PROJECT_VERSION@/$version/" -e "s/@WUGGLE_ARCH_NAME@/$name/" \
        packaging/windows-readme.txt >"$stage/README.tmp"
    crlf "$stage/README.tmp" "$stage/README.txt"
    rm "$stage/README.tmp"
    chmod 0644 "$stage"/*
    chmod 0755 "$stage" "$stage/wuggle.exe"
    # No uid, gid or extra times (-X), no folder entries (-D); the times the commit's, in UTC.
    touch -d "@$SOURCE_DATE_EPOCH" "$stage"/*
    (cd "$stage/.." && TZ=UTC zip -q -X -D -9 "$out/$folder.zip" -- "$folder/README.txt" \
        "$folder/LICENSE.txt" "$folder/wuggle.exe")
done

(cd "$out" && sha256sum -- *.deb *.zip >SHA256SUMS)
echo "release files in $out:"
(cd "$out" && stat -c '  %s  %n' -- *)
