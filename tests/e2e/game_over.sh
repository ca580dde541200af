#!/usr/bin/env bash
# From launch through a game over: the continue panel opens once and counts down; "no" starts
# a new game, "yes" clears the chips on the line and plays on. With "window" as third argument
# the same runs in a real window under Xvfb.
set -u
binary=$1
source_dir=$2
mode=${3:-headless}
here=$(dirname "$0")
source "$here/lib.bash"

python3 "$here/fixtures/low_dead_line.py" "$source_dir/assets/Resources" "$work/mod"
run=("$binary" --headless)
if [ "$mode" = window ]; then
  command -v xvfb-run >/dev/null || { echo "skipped: xvfb-run is not installed"; exit 0; }
  export SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software
  # As in play_window.sh: X11 and D-Bus libraries' own allocations are not checked here.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  run=(xvfb-run -a -s "-screen 0 600x900x24" "$binary")
fi

play() { # FRAMES SCRIPT-TEXT -> the closing report in $report
  printf '%b' "$2" >"$work/script"
  rm -f "$work/store.sqlite"
  expect_exit 0 "${run[@]}" --frames "$1" --seed 1 --resources "$work/mod" \
    --store "$work/store.sqlite" --script "$work/script" --screenshot "$work/shot.png"
  report=$(tail -n 1 "$out")
}
check() { # PYTHON-CONDITION DESCRIPTION
  python3 -c "import json,sys; r=json.loads(sys.argv[1]); sys.exit(0 if ($1) else 1)" "$report" \
    || fail "$2: $report"
}

start="290 tap NatureInfoPanel._btn\n"
play 420 "$start"
check 'r["panels"] == ["GameingPanel", "ContinuePanel"]' "game over opens the continue panel"
[ "$(grep -c '\[info\] game is over' "$err")" -eq 1 ] || fail "game over is logged once"
read -r r g b spread < <(python3 "$here/png_regions.py" "$work/shot.png" 0 0 40 40)
[ "$spread" -lt 20 ] && [ "$((r + g + b))" -lt 420 ] || fail "the play field is shaded (saw $r $g $b)"

play 500 "$start 430 tap ContinuePanel._noBtn\n"
check 'r["panels"] == ["GameingPanel"] and r["score"] == 0 and len(r["chips"]) == 5' "no starts a new game"

play 480 "$start 430 tap ContinuePanel._yesBtn\n"
check 'r["panels"] == ["GameingPanel"] and len(r["chips"]) == 0' "yes clears the chips on the line"

play 1070 "$start"
check 'r["panels"] == ["GameingPanel"] and len(r["chips"]) == 5' "the countdown running out starts a new game"
finish
