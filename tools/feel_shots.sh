#!/usr/bin/env bash
# Makes the pictures of play in docs/ with the program itself: a busy container with its
# numbers upright, the next chip on the smallest phone screen, the rewards of merges with the
# banner of a new best score, the continue panel and the pops of the chips its YES clears, the
# summary of the game that ended and the
# picture its SHARE makes, the held chip under a
# finger that stopped, the first game's hint with the guide over a twin, a chain's one label,
# the early warning and the warning on the dead line, and that warning as the red-green
# deficiencies see it (with the art tool, when it is built).
# Usage: tools/feel_shots.sh [BINARY [ART-TOOL]] (default build/default/tumbrelix and
# build-art/tumbrelix_art).
set -eu
cd "$(dirname "$0")/.."
binary=${1:-build/default/tumbrelix}
art=${2:-build-art/tumbrelix_art}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
width=720

# Script lines for one drop every 50 frames from FROM to TO, across the container.
drops() { # FROM TO
  local columns=(420 300 500 240 580 360 160 460 620 280 540 100)
  local y=$((width * 1280 / 720 * 7 / 10)) i=0 f x
  for ((f = $1; f <= $2; f += 50)); do
    x=$((${columns[$((i % ${#columns[@]}))]} * width / 720))
    printf '%s down %s %s\n%s move %s %s\n%s up %s %s\n' "$f" "$x" "$y" $((f + 3)) $((x + 2)) "$y" \
      $((f + 6)) $((x + 2)) "$y"
    i=$((i + 1))
  done
}

# The picture of frame FRAMES of a game played by the script on standard input, which starts
# after the tap on the start button; the store is kept between pictures of the same STORE.
shot() { # PICTURE STORE FRAMES [RUN-OPTIONS...]
  local name=$1 store=$2 frames=$3
  shift 3
  { echo "290 tap NatureInfoPanel._btn"; cat; } >"$work/$name.script"
  "$binary" --headless --frames "$frames" --seed 5 --store "$work/$store.sqlite" \
    --script "$work/$name.script" --screenshot "docs/$name.png" \
    --size "${width}x$((width * 1280 / 720))" "$@" >/dev/null 2>&1
}

drops 330 4000 | shot busy_container busy 4030
# A fresh store's first game: the hint, and the held 2 over the 2 below it lights the guide.
shot first_game_hint hint 340 </dev/null
# The smallest phone screens: the numbers of the smallest chips still read.
width=360
drops 330 1100 | shot next_chip small 1130
# The fourth merge of one drop's chain, under one label.
drops 330 1100 | shot chain_label chain 1048
width=720

# A first game, cut short, sets a best score; the same drops played further pass it, and the
# banner rises.
drops 330 600 | shot new_best best 640
drops 330 760 | shot new_best best 760

# A dead line lower than the shipped one, so that a game ends within a minute of drops.
python3 tests/e2e/fixtures/low_dead_line.py assets/Resources "$work/deep" -200
drops 330 1400 | shot continue_panel low 1620 --resources "$work/deep"
# Continued, the chips YES clears pop one after another; the game ends at its next game over
# with its summary; SHARE writes its picture beside the store.
{ drops 330 1400; echo "1630 tap ContinuePanel._yesBtn"; drops 1680 2250; } >"$work/final"
shot continue_pops pops 1645 --resources "$work/deep" <"$work/final"
shot game_over low2 2400 --resources "$work/deep" <"$work/final"
rm -f "$work/low2.sqlite"
{ cat "$work/final"; echo "2380 tap GameOverPanel._shareBtn"; } |
  shot shared_game low2 2400 --resources "$work/deep"
rm "docs/shared_game.png"
mv "$work"/tumbrelix-*.png docs/shared_picture.png

# The README's game, then a press at the middle, a quick move to the left and a finger held
# still there: the chip has come under it.
{ cat tools/readme_game.script; printf '%s\n' "1450 down 360 900" "1452 move 190 900"; } \
  >"$work/held.script"
"$binary" --headless --frames 1480 --seed 4 --store "$work/held.sqlite" \
  --script "$work/held.script" --screenshot docs/held_chip.png >/dev/null 2>&1

# With the dead line moved down to just above the starting chips, a dropped chip comes to rest
# across it: the line glows and the chip turns red, half a second into its 1.25 s.
# Before that, from the first frame, the pile is within a chip of the line: it shows itself.
python3 tests/e2e/fixtures/low_dead_line.py assets/Resources "$work/mod" -340
lingering() { # PICTURE FRAMES SCALE
  printf '%s\n' "290 tap NatureInfoPanel._btn" "330 tap $((120 / $3)) $((900 / $3))" \
    "380 tap $((580 / $3)) $((900 / $3))" >"$work/line.script"
  rm -f "$work/line.sqlite"
  "$binary" --headless --frames "$2" --seed 1 --store "$work/line.sqlite" --resources "$work/mod" \
    --script "$work/line.script" --screenshot "$1" --size "$((720 / $3))x$((1280 / $3))" \
    >/dev/null 2>&1
}
lingering docs/early_warning.png 440 1
lingering docs/dead_line_warning.png 515 1
# The lingering chip's ring and the solid line without their colour, on the smallest screen.
if [ -x "$art" ]; then
  lingering "$work/small_line.png" 515 2
  "$art" --see "$work/small_line.png" docs/dead_line_vision.png
fi
