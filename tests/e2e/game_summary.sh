#!/usr/bin/env bash
# The end of a game: NO on the continue panel opens the summary with the game's figures (in the
# log's line and on the panel), NEW GAME and back start the next game, and SHARE writes a PNG of
# the final container with the score beside the store, at the screen's scale. The figures of a
# game saved at exit count on when it is resumed.
set -u
binary=$1
source_dir=$2
here=$(dirname "$0")
source "$here/lib.bash"

python3 "$here/fixtures/low_dead_line.py" "$source_dir/assets/Resources" "$work/mod"
store="$work/store/store.sqlite"
mkdir -p "$work/store"

play() { # FRAMES SCRIPT-TEXT [OPTIONS...] -> the closing report in $report
  local frames=$1 text=$2
  shift 2
  printf '%b' "$text" >"$work/script"
  expect_exit 0 "$binary" --headless --frames "$frames" --seed 1 --resources "$work/mod" \
    --store "$store" --script "$work/script" "$@"
  report=$(tail -n 1 "$out")
}
fresh() { rm -f "$store" "$work"/store/*.png; }

start="290 tap NatureInfoPanel._btn\n"
# The held 4 dropped onto the 4 lying at x 120 of the container (two thirds across the screen):
# one drop, one merge.
drop_at() { # X Y
  printf '300 down %s %s\\n301 move %s %s\\n302 move %s %s\\n310 up %s %s\\n' "$1" "$2" "$1" "$2" "$1" "$2" "$1" "$2"
}
drop=$(drop_at 480 700)
no="430 tap ContinuePanel._noBtn\n"
figures="highest chip 32, drops 1, merges 1, longest chain 1, time played 0:02"

fresh
play 480 "$start$drop$no"
check 'r["panels"] == ["GameingPanel", "GameOverPanel"] and r["score"] == 2' \
  "no opens the summary over the game as it ended"
grep -q "game summary: score 2, best 2, $figures\$" "$err" ||
  fail "the summary's line tells the game's figures"
[ "$(grep -c 'game summary' "$err")" -eq 1 ] || fail "one summary a game"

fresh
play 520 "$start$drop$no 480 tap GameOverPanel._newGameBtn\n"
check 'r["panels"] == ["GameingPanel"] and r["score"] == 0 and len(r["chips"]) == 5' \
  "NEW GAME starts a fresh game"
fresh
play 520 "$start$drop$no 480 back\n"
check 'r["panels"] == ["GameingPanel"] and r["score"] == 0' "back on the summary starts a new game"

fresh
play 1070 "$start"
check 'r["panels"] == ["GameingPanel", "GameOverPanel"]' "the countdown running out opens the summary"

# SHARE at two screen sizes: the container (640 x 960 layout units) and the score line over it
# (84 more), at the screen's scale.
for size in 720x1280:640x1044:480:700 360x640:320x522:240:350; do
  IFS=: read -r screen picture_size x y <<<"$size"
  fresh
  play 500 "$start$(drop_at "$x" "$y")$no 460 tap GameOverPanel._shareBtn\n" --size "$screen"
  picture="$work/store/tumbrelix-2.png"
  [ -f "$picture" ] || { fail "SHARE writes the picture beside the store at $screen"; continue; }
  grep -q "shared picture: Saved to $picture" "$err" || fail "the picture's path is told"
  read -r w h < <(python3 -c 'import struct,sys; print(*struct.unpack(">II", open(sys.argv[1],"rb").read()[16:24]))' "$picture")
  [ "${w}x${h}" = "$picture_size" ] || fail "the picture is $picture_size at $screen (saw ${w}x${h})"
  # Decoded: the container's pale blue in its middle, under the white score line.
  read -r r g b spread < <(python3 "$here/png_regions.py" "$picture" \
    $((w / 2 - w / 8)) $((h / 2 - h / 16)) $((w / 2 + w / 8)) $((h / 2)))
  [ "$b" -gt "$((r + 30))" ] || fail "the picture shows the container (saw $r $g $b)"
done

# In a window under Xvfb the picture goes on the clipboard too, where xclip is installed.
if command -v Xvfb >/dev/null && command -v xclip >/dev/null; then
  fresh
  printf '%b' "$start$(drop_at 300 467)$no 460 tap GameOverPanel._shareBtn\n" >"$work/script"
  cat >"$work/window.sh" <<WINDOW
SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software ASAN_OPTIONS=\${ASAN_OPTIONS:+\$ASAN_OPTIONS:}detect_leaks=0 \\
  "$binary" --frames 500 --seed 1 --resources "$work/mod" --store "$store" \\
  --script "$work/script" --window 450x800 >"$out" 2>"$err"
timeout 5 xclip -selection clipboard -t image/png -o >"$work/clipboard.png"
WINDOW
  own_x_server 600x900x24 timeout 120 bash "$work/window.sh"
  grep -q "and copied to the clipboard (xclip)" "$err" || fail "the picture is copied in a window"
  cmp -s "$work/clipboard.png" "$work/store/tumbrelix-2.png" ||
    fail "the clipboard holds the saved picture"
else
  echo "the clipboard is not tried: Xvfb or xclip is not installed"
fi

# Saved at exit after one drop and merge, resumed, and ended by NO: the figures go on.
fresh
play 400 "$start$drop"
play 480 "290 tap NatureInfoPanel._resume\n 430 tap ContinuePanel._noBtn\n"
grep -q "game summary: score 2, best 2, highest chip 32, drops 1, merges 1, longest chain 1" \
  "$err" || fail "a resumed game's summary counts what came before its save"
finish
