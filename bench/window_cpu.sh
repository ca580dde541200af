#!/usr/bin/env bash
# The share of one core a real window of the game takes under a virtual X server while chips
# are dropped: the process's CPU time over SECONDS of wall time, after a warm-up.
#   bench/window_cpu.sh BINARY [SECONDS] [RENDER_DRIVER]
set -eu
binary=$1
seconds=${2:-10}
driver=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Drops every 0.8 s at a 60 Hz pace, in the window's 450 x 800 points.
python3 - "$work/drops.script" <<'PY'
import sys
lines = ["290 tap NatureInfoPanel._btn"]
for i in range(60):
    frame = 330 + 48 * i
    x = 110 + (i * 37) % 230
    lines += ["%d down %d 560" % (frame, x), "%d move %d 560" % (frame + 3, x + 3),
              "%d up %d 560" % (frame + 6, x + 3)]
open(sys.argv[1], "w").write("\n".join(lines) + "\n")
PY
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
[ -n "$driver" ] && export SDL_RENDER_DRIVER=$driver
xvfb-run -a -s "-screen 0 600x900x24" \
  "$binary" --seed 1 --store "$work/store.sqlite" --script "$work/drops.script" \
  >"$work/out" 2>&1 &
sleep 6
pid=$(pgrep -n -f "^$binary --seed 1 --store $work" || true)
[ -n "$pid" ] || { echo "the game did not start"; cat "$work/out"; exit 1; }
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
start=$(ticks)
sleep "$seconds"
end=$(ticks)
kill "$pid"
wait || true
hz=$(getconf CLK_TCK)
python3 -c "print('cpu_share_of_one_core=%.3f' % (($end - $start) / $hz / $seconds))"
