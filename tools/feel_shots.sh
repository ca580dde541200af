#!/usr/bin/env bash
# Makes the pictures of play in docs/ with the program itself: a busy container with its
# numbers upright, the top bar's next chip on a small phone screen, the continue panel and the
# final score. Usage: tools/feel_shots.sh [BINARY] (default build/default/tumbrelix).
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
