#!/usr/bin/env bash
# The balance simulator: a JSON summary that depends on the seed alone (not on the worker
# count), a goal table from --config, the player's store left alone, and mistakes refused.
set -u
binary=$1
source "$(dirname "$0")/lib.bash"
export HOME="$work/home"
unset XDG_DATA_HOME
mkdir -p "$HOME"

simulate() { # name, then options after the common ones
  local name=$1
  shift
  expect_exit 0 "$binary" simulate --games 4 --max-drops 15 "$@"
  cp "$out" "$work/$name.json"
  if grep -q "^\[error\]" "$err"; then fail "'simulate $*' logs no error"; fi
  grep -q "^4/4 games$" "$err" || fail "'simulate $*' shows its progress"
}

simulate two --threads 2 --seed 7 --bot random
python3 - "$work/two.json" <<'PY' || fail "the summary: $(cat "$work/two.json")"
import json, sys
s = json.load(open(sys.argv[1]))
assert (s["games"], s["seed"], s["bot"]) == (4, 7, "random"), s
assert s["limits"] == {"drops": 15, "seconds": 1800.0, "continues": 0}, s["limits"]
assert s["continued"]["games"] == 0, s["continued"]
assert set(s["score"]) == {"mean", "median", "p90", "best"}, s["score"]
assert s["score"]["median"] <= s["score"]["p90"] <= s["score"]["best"], s["score"]
assert 0 < s["drops"]["mean"] <= 15 and s["drops"]["p90"] <= 15, s["drops"]
assert s["seconds"]["mean"] > s["drops"]["mean"] * 0.6, "a drop takes more than 0.6 s of game time"
assert sum(s["highestChip"].values()) == 4, s["highestChip"]
assert all(int(v) in (2, 4, 8, 16, 32, 64, 128, 256, 512, 1024) for v in s["highestChip"])
assert sum(s["merges"].values()) > 0, s["merges"]
assert s["endings"]["gameOver"] + s["endings"]["limit"] == 4, s["endings"]
assert s["endings"]["byLimit"] == {"drops": s["endings"]["limit"], "seconds": 0}, s["endings"]
assert s["escaped"] == {"chips": 0, "games": 0}, s["escaped"]
PY
# Another run of the same seed, on one worker and on more workers than games.
simulate one --threads 1 --seed 7 --bot random
cmp -s "$work/two.json" "$work/one.json" || fail "one worker gives the summary of two"
simulate many --threads 9 --seed 7 --bot random
cmp -s "$work/two.json" "$work/many.json" || fail "more workers than games give it too"
simulate other --threads 2 --seed 8 --bot random
cmp -s "$work/two.json" "$work/other.json" && fail "another seed plays other games"
simulate wall --threads 2 --seed 7 --bot wall
python3 -c 'import json, sys; s = json.load(open(sys.argv[1])); assert s["bot"] == "wall", s' \
  "$work/wall.json" || fail "the wall bot plays: $(cat "$work/wall.json")"
[ -z "$(find "$HOME" -type f)" ] || fail "the player's store is left alone: $(find "$HOME" -type f)"

# Chips of 64 and up only: the container fills and every game ends by game over, also after
# the one continue that the game grants however many the bot would take.
record='"goal":4,"goalMin":100,"goalMax":1,"2":0,"4":0,"8":0,"16":0,"32":0,"64":1,"128":1,"256":1,"512":1,"1024":1'
table=""
for chip in 2 4 8 16 32 64 128 256 512 1024; do table="$table${table:+,}{\"maxChip\":$chip,$record}"; done
echo "[$table]" >"$work/big.json"
expect_exit 0 "$binary" simulate --games 4 --threads 4 --config "$work/big.json" --max-drops 1000 --continues 3
python3 - "$out" <<'PY' || fail "games on the table of big chips end by game over: $(cat "$out")"
import json, sys
s = json.load(open(sys.argv[1]))
assert s["endings"] == {"gameOver": 4, "limit": 0, "byLimit": {"drops": 0, "seconds": 0}}, s["endings"]
assert min(map(int, s["highestChip"])) >= 64, s["highestChip"]
assert s["limits"]["continues"] == 3, s["limits"]
assert s["continued"]["games"] == 4, s["continued"]
assert s["continued"]["dropsAfter"]["mean"] >= 1, s["continued"]
assert s["drops"]["mean"] > s["continued"]["dropsAfter"]["mean"], s
PY

expect_exit 0 "$binary" simulate --help
grep -q -- "--games N" "$out" || fail "simulate --help lists its options"
echo "not json" >"$work/broken.json"
python3 -c 'print("[" * 100 + "]" * 100)' >"$work/deep.json"
for bad in "" "--games 0" "--games x" "--games" "--threads 0" "--bot smart" "--seed -1" \
  "--max-drops 0" "--continues -1" "--continues x" "--games 1 --config $work/missing.json" \
  "--games 1 --config $work/broken.json" "--games 1 --config $work/deep.json" \
  "--games 1 --bogus"; do
  # shellcheck disable=SC2086
  expect_exit 2 "$binary" simulate $bad
  grep -q "^tumbrelix: " "$err" || fail "'simulate $bad' explains the mistake"
  [ -s "$out" ] && fail "'simulate $bad' prints no summary"
done
finish
