#!/usr/bin/env bash
# From launch through a game over: the continue panel opens once and counts down; "no" ends the
# game with its summary, whose NEW GAME starts a new one; "yes" clears room and plays on; the
# next game over of the same game opens the summary at once, which waits for its NEW GAME. With
# "window" as third argument the same runs in a real window under Xvfb.
set -u
binary=$1
source_dir=$2
mode=${3:-headless}
here=$(dirname "$0")
source "$here/lib.bash"

python3 "$here/fixtures/low_dead_line.py" "$source_dir/assets/Resources" "$work/mod"
run=("$binary" --headless)
if [ "$mode" = window ]; then
  command -v Xvfb >/dev/null || { echo "skipped: Xvfb is not installed"; exit 0; }
  export SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software
  # As in play_window.sh: X11 and D-Bus libraries' own allocations are not checked here.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  run=(own_x_server 600x900x24 "$binary")
fi

play() { # FRAMES SCRIPT-TEXT -> the closing report in $report
  printf '%b' "$2" >"$work/script"
  rm -f "$work/store.sqlite"
  expect_exit 0 "${run[@]}" --frames "$1" --seed 1 --resources "$work/mod" \
    --store "$work/store.sqlite" --script "$work/script" --screenshot "$work/shot.png"
  report=$(tail -n 1 "$out")
}
# Mean colour of a rectangle given in canvas units (origin at the screen centre, y up), on a
# screen of any size: the 720 x 1280 reference area is scaled to fit and centred.
canvas_region() { # X0 Y0 X1 Y1
  read -r w h < <(python3 -c 'import struct,sys; print(*struct.unpack(">II", open(sys.argv[1],"rb").read()[16:24]))' "$work/shot.png")
  python3 "$here/png_regions.py" "$work/shot.png" $(python3 -c '
import sys
w, h, x0, y0, x1, y1 = map(float, sys.argv[1:])
s = min(w / 720, h / 1280)
print(int(w / 2 + x0 * s), int(h / 2 - y1 * s), int(w / 2 + x1 * s), int(h / 2 - y0 * s))' "$w" "$h" "$@")
}

start="290 tap NatureInfoPanel._btn\n"
play 420 "$start"
check 'r["panels"] == ["GameingPanel", "ContinuePanel"]' "game over opens the continue panel"
[ "$(grep -c '\[info\] game is over' "$err")" -eq 1 ] || fail "game over is logged once"
read -r r g b spread < <(python3 "$here/png_regions.py" "$work/shot.png" 0 0 40 40)
[ "$spread" -lt 20 ] && [ "$((r + g + b))" -lt 420 ] || fail "the play field is shaded (saw $r $g $b)"

play 500 "$start 430 tap ContinuePanel._noBtn\n"
check 'r["panels"] == ["GameingPanel", "GameOverPanel"]' "no ends the game with its summary"
play 540 "$start 430 tap ContinuePanel._noBtn\n 500 tap GameOverPanel._newGameBtn\n"
check 'r["panels"] == ["GameingPanel"] and r["score"] == 0 and len(r["chips"]) == 5' "the summary's NEW GAME starts a new game"

play 480 "$start 430 tap ContinuePanel._yesBtn\n"
check 'r["panels"] == ["GameingPanel"] and len(r["chips"]) == 0' "yes clears the chips on the line"

play 1070 "$start"
check 'r["panels"] == ["GameingPanel", "GameOverPanel"]' "the countdown running out ends the game with its summary"

# The game over after a continue: the dropped chip rests on the line of the emptied container.
again="$start 430 tap ContinuePanel._yesBtn\n 440 tap PlayArea\n"
play 1300 "$again"
check 'r["panels"] == ["GameingPanel", "GameOverPanel"]' "the summary, no second continue, waits past any countdown"
[ "$(grep -c '\[info\] game is over' "$err")" -eq 2 ] || fail "the second game over is logged"
read -r r g b spread < <(canvas_region -250 -340 -230 -320)
[ "$g" -gt "$((r + 40))" ] && [ "$g" -gt "$((b + 40))" ] || fail "the new-game button shows (saw $r $g $b)"

play 1360 "$again 1320 tap GameOverPanel._newGameBtn\n"
check 'r["panels"] == ["GameingPanel"] and r["score"] == 0 and len(r["chips"]) == 5' "the summary's button starts a new game"
finish
