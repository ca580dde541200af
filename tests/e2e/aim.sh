#!/usr/bin/env bash
# The held chip on the real binary: a finger moved to a point and then held still draws the
# chip under it, and the chip drops from there.
set -u
binary=$1
here=$(dirname "$0")
source "$here/lib.bash"

play() { # FRAMES SCRIPT-TEXT -> the closing report in $report
  printf '%b' "$2" >"$work/script"
  rm -f "$work/store.sqlite"
  expect_exit 0 "$binary" --headless --frames "$1" --seed 2 --store "$work/store.sqlite" \
    --script "$work/script"
  report=$(tail -n 1 "$out")
}

# The press at the middle, one quick move to x 500 px (layout x 140), then 10 still frames.
aim="290 tap NatureInfoPanel._btn\n330 down 360 900\n331 move 500 900\n"
play 341 "$aim"
check 'r["held"] and abs(r["held"]["place"][0] - 140) <= 2' "the held chip is under the still finger"

# Released there: the chip falls straight down from the point.
play 350 "$aim 341 up 500 900\n"
check 'r["held"] is None' "the release drops the chip"
check 'any(abs(x - 140) <= 2 and y > 300 for x, y in r["places"])' "the dropped chip falls below the point"
finish
