#!/usr/bin/env bash
# The game in a real window under a virtual X server: start, drop chips, and check the
# window's screenshot by region. Skipped where no X server can be started.
set -u
binary=$1
here=$(dirname "$0")
source "$here/lib.bash"

if ! command -v Xvfb >/dev/null; then
  echo "skipped: Xvfb is not installed"
  exit 0
fi
# The window is 450 x 800 points: the script's screen pixels are scaled to it.
python3 - "$here/fixtures/first_drops.script" "$work/window.script" <<'PY'
import re, sys
def scale(m):
    return "%s %d %d" % (m.group(1), int(m.group(2)) * 450 // 720, int(m.group(3)) * 800 // 1280)
text = open(sys.argv[1]).read()
open(sys.argv[2], "w").write(re.sub(r"(down|move|up) (\d+) (\d+)", scale, text))
PY
export SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software
# X11 and D-Bus client libraries keep allocations that the leak checker cannot tell from
# ours (some from libraries loaded and unloaded at run time); headless runs check leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
expect_exit 0 own_x_server 600x900x24 \
  "$binary" --frames 720 --seed 3 --store "$work/store.sqlite" \
  --script "$work/window.script" --screenshot "$work/window.png"
cp "$work/window.png" /tmp/tumbrelix-window.png 2>/dev/null
report=$(tail -n 1 "$out")
echo "$report" | grep -q '"panels":\["GameingPanel"\]' || fail "the game is playing in the window: $report"
[ -s "$work/window.png" ] || fail "the window's screenshot is written"
read -r r g b spread < <(python3 "$here/png_regions.py" "$work/window.png" 12 12 156 81)
[ "$b" -gt $((r + 30)) ] || fail "the top bar is at the top of the window (saw $r $g $b)"
read -r r g b spread < <(python3 "$here/png_regions.py" "$work/window.png" 38 675 412 718)
[ "$spread" -gt 25 ] || fail "chips lie on the container's floor (spread $spread)"
finish
