#!/usr/bin/env bash
# Kills at known moments of play lose at most the chip in flight: four quick drops and a kill
# 2 s after the last, or 0.2 s after it; and a kill right after YES resumes a game whose
# continue is spent.
set -u
binary=$1
source_dir=$2
here=$(dirname "$0")
source "$here/lib.bash"

python3 "$here/fixtures/low_dead_line.py" "$source_dir/assets/Resources" "$work/low"
python3 "$here/fixtures/kill_after_play.py" "$binary" "$work" "$work/low" 2>"$err" ||
  fail "a kill undid play"
cat "$err"
finish
