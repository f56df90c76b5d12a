# shellcheck shell=bash
# Sourced, not run. fail MESSAGE...: says on standard error what went wrong, after "FAIL: "
# or after $fail_prefix where the script sets one, and ends the script (or the subshell it is
# called in) with status 1.
fail() {
    echo "${fail_prefix-FAIL: }$*" >&2
    exit 1
}
