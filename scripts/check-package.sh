#!/usr/bin/env bash
# Builds the Debian package from a configured and built tree and checks it with the tools a
# distribution uses: lintian (no error, no warning), desktop-file-validate on the installed
# menu entry, appstreamcli on the installed metadata, and the hicolor icons at their sizes.
# Usage: scripts/check-package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/lib/fail.sh"
fail_prefix="check-package: "

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(find "$work/out" -maxdepth 1 -name 'wuggle_*.deb')
[ -n "$deb" ] || fail "cpack made no package"
echo "== lintian $(basename "$deb")"
# Pedantic, informational and experimental tags are shown but do not fail the check.
status=0
lintian --pedantic --display-info --display-experimental --fail-on error,warning "$deb" \
    >"$work/lintian.log" 2>&1 || status=$?
grep -v '^running with root privileges' "$work/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings (status $status)"

root=$work/root
dpkg-deb -x "$deb" "$root"
echo "== desktop-file-validate"
desktop-file-validate "$root/usr/share/applications/wuggle.desktop"
echo "== appstreamcli"
mapfile -t metainfo < <(find "$root/usr/share/metainfo" -name '*.metainfo.xml')
[ ${#metainfo[@]} -eq 1 ] || fail "expected one metainfo file, found ${#metainfo[@]}"
appstreamcli validate --pedantic --no-net --explain "${metainfo[0]}"
appstreamcli validate-tree --pedantic --no-net "$root"

echo "== icons"
for size in 16 22 24 32 48 64 128 256; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/wuggle.png
    [ -f "$icon" ] || fail "no $size x $size icon"
    got=$(identify -format '%wx%h %[channels]' "$icon")
    [ "$got" = "${size}x${size} srgba" ] || fail "$icon is $got, not ${size}x${size} with alpha"
done
echo "package checks passed"
