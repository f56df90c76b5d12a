# shellcheck shell=bash
# Sourced, not run. edit_distance A B: the fewest single-character edits that turn A into B,
# the measure by which the tests forgive an OCR reader its slips.
edit_distance() {
    awk -v a="$1" -v b="$2" 'BEGIN {
        n = length(a); m = length(b)
        for (j = 0; j <= m; j++) d[0, j] = j
        for (i = 1; i <= n; i++) {
            d[i, 0] = i
            for (j = 1; j <= m; j++) {
                c = d[i - 1, j - 1] + (substr(a, i, 1) != substr(b, j, 1))
                if (d[i - 1, j] + 1 < c) c = d[i - 1, j] + 1
                if (d[i, j - 1] + 1 < c) c = d[i, j - 1] + 1
                d[i, j] = c
            }
        }
        print d[n, m]
    }'
}
