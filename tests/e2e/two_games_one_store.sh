#!/usr/bin/env bash
# Two copies of the game on one store, started a moment apart: whichever writes last, the best
# score in the file is the higher of the two games' bests.
set -u
binary=$1
source_dir=$2
source "$(dirname "$0")/lib.bash"

play() { # store, frames, report file
  "$binary" --headless --frames "$2" --seed 4 --script "$source_dir/tools/readme_game.script" \
    --store "$1" >"$3" 2>>"$err"
}

best_of() { # report file
  python3 -c 'import json, sys; print(json.loads(open(sys.argv[1]).read().splitlines()[-1])["best"])' "$1"
}

round=0
for order in "1480 700" "700 1480"; do
  for delay in 0 0.06; do
    round=$((round + 1))
    store=$work/round$round/store.sqlite
    mkdir -p "$(dirname "$store")"
    set -- $order
    play "$store" "$1" "$work/first$round" &
    sleep "$delay"
    play "$store" "$2" "$work/second$round"
    wait
    first=$(best_of "$work/first$round")
    second=$(best_of "$work/second$round")
    higher=$((first > second ? first : second))
    stored=$(sqlite3 "$store" "SELECT value FROM entries WHERE key = 'BestScoreKey'")
    [ "$stored" = "$higher" ] ||
      fail "frames $order, ${delay}s apart: the file holds $stored, the games' bests were $first and $second"
    [ "$higher" -gt 0 ] || fail "frames $order: the games scored"
  done
done
grep -q '^\[error\]' "$err" && fail "no error line"
finish
