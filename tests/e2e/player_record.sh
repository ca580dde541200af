#!/usr/bin/env bash
# The player's record on the real binary: a game goes into it once it ends (no, the countdown
# running out, the second game over), with its score, also when it was saved at its
# continue and resumed in the next run, or when the program quits on its summary; and the
# STATS panel opens from the start screen.
set -u
binary=$1
source_dir=$2
here=$(dirname "$0")
source "$here/lib.bash"

python3 "$here/fixtures/low_dead_line.py" "$source_dir/assets/Resources" "$work/mod"
store="$work/store.sqlite"
stored() { # KEY
  sqlite3 "$store" "SELECT value FROM entries WHERE key = '$1'"
}
run() { # FRAMES SCRIPT-TEXT -> the closing report in $report
  printf '%b' "$2" >"$work/script"
  expect_exit 0 "$binary" --headless --frames "$1" --seed 1 --resources "$work/mod" \
    --store "$store" --script "$work/script"
  report=$(tail -n 1 "$out")
}
start="290 tap NatureInfoPanel._btn\n"
# A drop before the game over, so that there is a game to keep.
dropped="$start 300 tap PlayArea\n"

# Each way a game ends counts it once, with the score it ended on.
for ending in "no|500|430 tap ContinuePanel._noBtn" "countdown|1070|" "back|500|430 back" \
  "final|1360|430 tap ContinuePanel._yesBtn\n 440 tap PlayArea"; do
  IFS='|' read -r name frames lines <<<"$ending"
  rm -f "$store"
  run "$frames" "$dropped$lines\n"
  check 'r["panels"] == ["GameingPanel", "GameOverPanel"]' "$name: the summary follows"
  [ "$(stored GamesPlayedKey)" = 1 ] || fail "$name: one game played, not '$(stored GamesPlayedKey)'"
  [[ "$(stored LastScoresKey)" =~ ^[0-9]+$ ]] || fail "$name: its score is the one kept: '$(stored LastScoresKey)'"
  [ -z "$(stored SavedGameKey)" ] || fail "$name: nothing is left to resume"
done

# Saved at its continue, the game is resumed in the next run and counted when it ends there.
rm -f "$store"
run 460 "$dropped"
check 'r["panels"] == ["GameingPanel", "ContinuePanel"]' "the game is over, its continue offered"
[ -n "$(stored SavedGameKey)" ] || fail "the game at its continue is kept"
[ -z "$(stored GamesPlayedKey)" ] || fail "a game at its continue has not ended"
run 505 "290 tap NatureInfoPanel._resume\n 500 tap ContinuePanel._noBtn\n"
check 'r["panels"] == ["GameingPanel", "GameOverPanel"]' "the resumed game ends, its summary follows"
[ "$(stored GamesPlayedKey)" = 1 ] || fail "the resumed game counts once: '$(stored GamesPlayedKey)'"

# Quitting on the summary: the game is counted, not offered again, and not counted again.
rm -f "$store"
run 1300 "$dropped 430 tap ContinuePanel._yesBtn\n 440 tap PlayArea\n"
check 'r["panels"] == ["GameingPanel", "GameOverPanel"]' "the summary shows"
[ "$(stored GamesPlayedKey)" = 1 ] || fail "a game on its summary has ended: '$(stored GamesPlayedKey)'"
[ -z "$(stored SavedGameKey)" ] || fail "a game on its summary is not kept"
run 340 "300 tap NatureInfoPanel._stats\n"
check 'r["panels"] == ["NatureInfoPanel", "StatsPanel"]' "STATS opens over the start screen"
[ "$(stored GamesPlayedKey)" = 1 ] || fail "still one game: '$(stored GamesPlayedKey)'"
finish
