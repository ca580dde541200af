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

same_game() { # LINE-A LINE-B WHAT: the two closing lines show one game (frames aside)
  python3 -c "
import json, sys
a, b = (json.loads(t) for t in sys.argv[1:3])
keys = ('panels', 'score', 'best', 'goalChip', 'chips', 'places', 'held')
assert all(a[k] == b[k] for k in keys), [(k, a[k], b[k]) for k in keys if a[k] != b[k]]" \
    "$1" "$2" || fail "$3"
}

# The store keeps the best game's replay, from where that game began.
sqlite3 "$work/store.sqlite" "SELECT value FROM entries WHERE key = 'BestReplayKey'" >"$work/best.replay"
grep -q '^from [0-9]' "$work/best.replay" || fail "the best game's replay says where the game began"
expect_exit 0 "$binary" --headless --replay "$work/best.replay"
same_game "$(cat "$work/line.144")" "$(tail -n 1 "$out")" "the best game's replay plays it again"

# Each simulated game's replay plays that game again: their scores are the summary's.
mkdir "$work/simulated"
expect_exit 0 "$binary" simulate --games 3 --seed 7 --threads 3 --replays "$work/simulated"
summary=$(tail -n 1 "$out")
scores=""
for game in 0 1 2; do
  expect_exit 0 "$binary" --headless --replay "$work/simulated/game-$game.replay"
  scores="$scores $(tail -n 1 "$out" | python3 -c 'import json, sys; print(json.load(sys.stdin)["score"])')"
done
python3 -c "
import json, sys
mean = json.loads(sys.argv[1])['score']['mean']
scores = [int(s) for s in sys.argv[2].split()]
assert round(sum(scores) / 3, 2) == mean, (scores, mean)" "$summary" "$scores" ||
  fail "simulated games replay to their scores:$scores, $summary"
size=$(wc -c <"$work/simulated/game-0.replay")
[ "$size" -lt 40000 ] || fail "a simulated game's replay is a few bytes a drop ($size bytes)"

# In a window the replay is watched from its game's last moments, with its badge.
if command -v Xvfb >/dev/null; then
  ticks=$(sed -n 's/^input T\([0-9]*\).*/\1/p' "$work/best.replay")
  sed "s/^from .*/from $((ticks - 20))/" "$work/best.replay" >"$work/end.replay"
  SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    expect_exit 0 own_x_server 1280x1024x24 "$binary" --replay "$work/end.replay" \
    --window 450x800 --screenshot "$work/watched.png"
  # The badge's gold label under the container, where the background is blue.
  read -r red green blue _ < <(python3 "$here/png_regions.py" "$work/watched.png" 170 766 280 782)
  [ "$red" -gt "$blue" ] || fail "the watched replay shows its badge ($red $green $blue)"
fi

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
