#!/usr/bin/env bash
# Makes the pictures of the held chip under a finger that stopped and of the warning on the
# dead line, in docs/, with the program itself: tools/feel_shots.sh [BINARY]
# (default build/default/tumbrelix).
set -eu
cd "$(dirname "$0")/.."
binary=${1:-build/default/tumbrelix}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The README's game, then a press at the middle, a quick move to the left and a finger held
# still there: the chip has come under it.
{ cat tools/readme_game.script; printf '%s\n' "1450 down 360 900" "1452 move 190 900"; } \
  >"$work/held.script"
"$binary" --headless --frames 1480 --seed 4 --store "$work/held.sqlite" \
  --script "$work/held.script" --screenshot docs/held_chip.png >/dev/null 2>&1

# With the dead line moved down to just above the starting chips, a dropped chip comes to rest
# across it: the line glows and the chip turns red, 0.8 s into its 1.25 s.
python3 tests/e2e/fixtures/low_dead_line.py assets/Resources "$work/mod" -330
printf '%s\n' "290 tap NatureInfoPanel._btn" "330 tap 120 900" "380 tap 600 900" >"$work/line.script"
"$binary" --headless --frames 530 --seed 1 --store "$work/line.sqlite" --resources "$work/mod" \
  --script "$work/line.script" --screenshot docs/dead_line_warning.png >/dev/null 2>&1
