#!/usr/bin/env bash
# After RESUME the top bar's score and best count on from what they show at the next merge,
# never up from 0: the pictures of the frames of that count keep the digits shown before it.
set -u
binary=$1
here=$(dirname "$0")
source "$here/lib.bash"

python3 "$here/fixtures/resumed_score_counts_on.py" "$binary" "$work" 2>"$err" ||
  fail "the resumed score did not count on from what it showed"
tail -n 1 "$err"
finish
