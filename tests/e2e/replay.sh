#!/usr/bin/env bash
# The game is a function of its seed and its input: one timed script gives one closing line at
# any frame rate, a recorded run replays to the same line bit for bit, and a replay that is
# damaged, of another version or of another goal table is one clear line and exit 2.
set -u
binary=$1
source_dir=$2
here=$(dirname "$0")
source "$here/lib.bash"

script="$here/fixtures/timed_drops.script"
run() { # HZ -> the closing line in $work/line.HZ, the replay in $work/HZ.replay
  rm -f "$work/store.sqlite"
  expect_exit 0 "$binary" --headless --frames 1500 --hz "$1" --seed 3 --store "$work/store.sqlite" \
    --script "$script" --record "$work/$1.replay"
  tail -n 1 "$out" >"$work/line.$1"
}
for hz in 30 60 144; do run "$hz"; done
report=$(cat "$work/line.60")
check "r['panels'] == ['GameingPanel'] and r['score'] > 0 and len(r['chips']) >= 5" \
  "the script plays a game with merges"
for hz in 30 144; do
  cmp -s "$work/line.60" "$work/line.$hz" || fail "--hz $hz gives the same game as 60: $(cat "$work/line.$hz")"
done

for hz in 30 60 144; do
  expect_exit 0 "$binary" --headless --replay "$work/$hz.replay"
  [ "$(tail -n 1 "$out")" = "$(cat "$work/line.$hz")" ] ||
    fail "the replay recorded at $hz Hz ends as its run did: $(tail -n 1 "$out")"
done
size=$(wc -c <"$work/60.replay")
[ "$size" -lt 600 ] || fail "a replay of seven drops is small ($size bytes)"

refused() { # FILE WHAT: exit 2 with one line that says WHAT
  expect_exit 2 "$binary" --headless --replay "$1"
  [ "$(wc -l <"$err")" -eq 1 ] && grep -q "$2" "$err" || fail "a replay $2 is one line and exit 2"
}
sed 's/^version .*/version 0.0.1/' "$work/60.replay" >"$work/old.replay"
refused "$work/old.replay" "recorded by version 0.0.1"
sed 's/^goals .*/goals 0123456789abcdef/' "$work/60.replay" >"$work/goals.replay"
refused "$work/goals.replay" "another goal table"
sed 's/^input T\([0-9]*\) /input T\1 7x /' "$work/60.replay" >"$work/damaged.replay"
refused "$work/damaged.replay" "damaged replay"
printf 'not a replay\n' >"$work/text.replay"
refused "$work/text.replay" "damaged replay"
finish
