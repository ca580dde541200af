#!/usr/bin/env bash
# A headless game from launch: start, aim and drop chips by scripted touches, then check the
# closing report and the screenshot by region.
set -u
binary=$1
here=$(dirname "$0")
source "$here/lib.bash"

expect_exit 0 "$binary" --headless --frames 720 --seed 4 --store "$work/store.sqlite" \
  --script "$here/fixtures/first_drops.script" --screenshot "$work/shot.png"
if grep -q "^\[error\]" "$err"; then fail "a game from launch logs no error"; fi
report=$(tail -n 1 "$out")
python3 - "$report" <<'PY' || fail "the closing report: $report"
import json, sys
report = json.loads(sys.argv[1])
assert report["frames"] == 720
assert report["panels"] == ["GameingPanel"], report["panels"]
assert len(report["chips"]) >= 8, "the starting chips and the drops are in the container"
assert all(chip in (2, 4, 8, 16, 32, 64, 128, 256, 512, 1024) for chip in report["chips"])
assert report["goalChip"] >= 2
PY
[ -s "$work/shot.png" ] || fail "the screenshot is written"
for companion in "$work/store.sqlite-wal" "$work/store.sqlite-shm"; do
  [ -e "$companion" ] && fail "the store is closed at exit: $companion is left"
done
[ "$(sqlite3 "$work/store.sqlite" "select count(*) from sqlite_master")" -ge 1 ] ||
  fail "the store file holds its table after the close"
read -r r g b spread < <(python3 "$here/png_regions.py" "$work/shot.png" 20 20 250 130)
[ "$b" -gt $((r + 30)) ] || fail "the top bar is at the top (saw $r $g $b)"
read -r r g b spread < <(python3 "$here/png_regions.py" "$work/shot.png" 60 1080 660 1150)
[ "$spread" -gt 25 ] || fail "chips lie on the container's floor (spread $spread)"
read -r r g b spread < <(python3 "$here/png_regions.py" "$work/shot.png" 100 500 600 700)
[ "$spread" -lt 20 ] || fail "the middle of the container is clear (spread $spread)"
finish
