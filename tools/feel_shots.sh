#!/usr/bin/env bash
# Makes the pictures of play in docs/ with the program itself: a busy container with its
# numbers upright, the top bar's next chip on a small phone screen, the continue panel and the
# final score, the held chip under a finger that stopped and the warning on the dead line.
# Usage: tools/feel_shots.sh [BINARY] (default build/default/tumbrelix).
set -eu
cd "$(dirname "$0")/.."
binary=${1:-build/default/tumbrelix}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A game of drops across the container, one every 50 frames from frame 330 to LAST, then the
# extra script lines; the picture of frame FRAMES on a screen WIDTH pixels wide (9:16).
shot() { # PICTURE WIDTH FRAMES LAST [SCRIPT-LINES...] [-- RUN-OPTIONS...]
  local name=$1 width=$2 frames=$3 last=$4
  shift 4
  local y=$((width * 1280 / 720 * 7 / 10))
  local columns=(420 300 500 240 580 360 160 460 620 280 540 100)
  {
    echo "290 tap NatureInfoPanel._btn"
    local i=0
    for ((f = 330; f <= last; f += 50)); do
      local x=$((${columns[$((i % ${#columns[@]}))]} * width / 720))
      printf '%s down %s %s\n%s move %s %s\n%s up %s %s\n' "$f" "$x" "$y" $((f + 3)) $((x + 2)) "$y" \
        $((f + 6)) $((x + 2)) "$y"
      i=$((i + 1))
    done
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
      echo "$1"
      shift
    done
  } >"$work/$name.script"
  [ $# -gt 0 ] && shift
  rm -f "$work/$name.sqlite"
  "$binary" --headless --frames "$frames" --seed 5 --store "$work/$name.sqlite" \
    --script "$work/$name.script" --screenshot "docs/$name.png" \
    --size "${width}x$((width * 1280 / 720))" "$@" >/dev/null 2>&1
}

shot busy_container 720 4030 4000
# The smallest phone screens: the numbers of the smallest chips still read.
shot next_chip 360 1130 1100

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
