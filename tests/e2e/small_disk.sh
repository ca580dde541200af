#!/usr/bin/env bash
# The player's store on a 2 MiB filesystem through a whole game of saves at every drop and
# merge: the store's files stay small enough that no write fails. Mounting needs root; others
# skip it with a message.
set -u
binary=$1
source "$(dirname "$0")/lib.bash"

disk=$work/disk
mkdir -p "$disk"
if ! mount -t tmpfs -o size=2m tmpfs "$disk" 2>/dev/null; then
  echo "skipped: a 2 MiB filesystem cannot be mounted here (needs root)"
  finish
fi
trap 'umount "$disk"; rm -rf "$work"' EXIT

# 400 drops across the container, 45 frames apart, from the first game to its game over.
python3 - "$work/drops.script" <<'PY'
import random, sys
draw = random.Random(3)
lines = ["290 tap NatureInfoPanel._btn"]
for drop in range(400):
    frame, x = 330 + 45 * drop, draw.randint(120, 600)
    lines += [f"{frame} down {x} 900", f"{frame + 3} move {x + 5} 900", f"{frame + 6} up {x + 5} 900"]
open(sys.argv[1], "w").write("\n".join(lines) + "\n")
PY

store=$disk/store.sqlite
expect_exit 0 "$binary" --headless --frames 18500 --seed 4 --script "$work/drops.script" --store "$store"
saves=$(grep -c "saving the game in progress" "$err")
[ "$saves" -gt 300 ] || fail "the game saved throughout: $saves saves"
grep "^\[error\]" "$err" >&2 && fail "no write failed on the small disk"
[ "$(sqlite3 "$store" 'PRAGMA quick_check')" = ok ] || fail "the store is sound"
used=$(du -sk "$disk" | cut -f1)
[ "$used" -le 256 ] || fail "the store takes a few dozen KB, not ${used} KB"
finish
