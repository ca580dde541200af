#!/usr/bin/env bash
# The setting panel pauses the game, on the real binary: opened by the back key (Escape) or
# the gear during play, nothing moves and no game over comes until it closes; back closes the
# panel in front, and on the continue panel it starts a new game as "no" does.
set -u
binary=$1
source_dir=$2
here=$(dirname "$0")
source "$here/lib.bash"

python3 "$here/fixtures/low_dead_line.py" "$source_dir/assets/Resources" "$work/low"
play() { # FRAMES SCRIPT-TEXT [OPTIONS...] -> the closing report in $report
  local frames=$1
  printf '%b' "$2" >"$work/script"
  shift 2
  rm -f "$work/store.sqlite"
  expect_exit 0 "$binary" --headless --frames "$frames" --seed 1 --store "$work/store.sqlite" \
    --script "$work/script" "$@"
  report=$(tail -n 1 "$out")
}
places() { python3 -c "import json,sys; print(json.loads(sys.argv[1])['places'])" "$report"; }

# A chip is dropped and the back key opens the settings while it falls: it hangs in the air.
drop="290 tap NatureInfoPanel._btn\n330 tap 200 900\n340 back\n"
play 341 "$drop"
check 'r["panels"] == ["GameingPanel", "SettingPanel"]' "back during play opens the settings"
falling=$(places)
play 700 "$drop"
[ "$(places)" = "$falling" ] || fail "nothing moves while the settings are open: $falling, then $(places)"
play 760 "$drop 700 back\n"
check 'r["panels"] == ["GameingPanel"]' "back closes the settings"
[ "$(places)" != "$falling" ] || fail "play goes on once the settings close"

# The starting chips lie on a low dead line: settings open, no game over however long.
play 900 "290 tap NatureInfoPanel._btn\n320 tap GameingPanel._setting\n" --resources "$work/low"
check 'r["panels"] == ["GameingPanel", "SettingPanel"]' "the gear opens the settings"
grep -q "game is over" "$err" && fail "no game over while the settings are open"
play 1000 "290 tap NatureInfoPanel._btn\n320 back\n900 back\n" --resources "$work/low"
grep -q "game is over" "$err" || fail "the dead line's clock goes on once the settings close"
check 'r["panels"] == ["GameingPanel", "ContinuePanel"]' "and the game ends"

# Back on the continue panel declines: the game ends with its summary, where back again starts
# a new game.
play 1010 "290 tap NatureInfoPanel._btn\n320 back\n900 back\n1000 back\n" --resources "$work/low"
check 'r["panels"] == ["GameingPanel", "GameOverPanel"]' "back on the continue panel ends the game"
play 1020 "290 tap NatureInfoPanel._btn\n320 back\n900 back\n1000 back\n1010 back\n" \
  --resources "$work/low"
check 'r["panels"] == ["GameingPanel"] and r["score"] == 0 and len(r["chips"]) == 5' \
  "back on the summary starts a new game"
finish
