#!/usr/bin/env bash
# Reduced motion changes only what is shown: one script with merges, played with the setting
# on and with it off, comes to the same game (the closing line).
set -u
binary=$1
source "$(dirname "$0")/lib.bash"

# Taps across the container, one a drop, from the first hit chip on.
echo "290 tap NatureInfoPanel._btn" >"$work/drops.script"
for frame in $(seq 340 45 1600); do
  echo "$frame tap $((frame * 37 % 500 + 110)) 900" >>"$work/drops.script"
done

play() { # MOTION: the closing line of a run on a store with ReducedMotionKey set so, in $report
  local store="$work/$1.sqlite"
  expect_exit 0 "$binary" --headless --frames 1 --store "$store"
  sqlite3 "$store" "INSERT OR REPLACE INTO entries (key, kind, value) VALUES ('ReducedMotionKey', 3, '$1')"
  expect_exit 0 "$binary" --headless --frames 1650 --seed 4 --store "$store" \
    --script "$work/drops.script" --screenshot "$work/$1.png"
  report=$(tail -n 1 "$out")
}

play off
check 'r["score"] > 0 and r["panels"] == ["GameingPanel"]' "the drops merge, and the game goes on"
moving=$report
play on
[ "$report" = "$moving" ] || fail "the same game with reduced motion: $moving, then $report"
finish
