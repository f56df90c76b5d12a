#!/usr/bin/env bash
# Runs a link whose PE header carries a time stamp: link_at_commit_time.sh SOURCE_DIR LINK...
# The linker takes the stamp from SOURCE_DATE_EPOCH, so it is the time of the commit the
# sources come from (the one the release scripts set, else the checkout's last commit), and
# two links of one commit give the same file. Sources outside git are stamped with the time of
# the link itself.
set -euo pipefail
source_dir=$1
shift
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    if commit_time=$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null) &&
        [ -n "$commit_time" ]; then
        export SOURCE_DATE_EPOCH=$commit_time
    fi
fi
exec "$@"
