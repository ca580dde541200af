#!/usr/bin/env bash
# A broken goal table is reported and skipped; the game runs on.
set -u
binary=$1
source "$(dirname "$0")/lib.bash"

record() { # maxChip [extra members]
  echo "{\"maxChip\":$1,\"goal\":4,\"goalMin\":100,$2\"2\":1,\"4\":1,\"8\":1,\"16\":1,\"32\":1,\"64\":1,\"128\":1,\"256\":1,\"512\":1,\"1024\":1}"
}
mkdir -p "$work/mod/Data"
echo "[$(record 2 '"goalMax":1,'), $(record 4 ''), $(record 8 '"goalMax":1,')]" >"$work/mod/Data/config.json"
expect_exit 0 "$binary" --headless --frames 300 --resources "$work/mod" --store "$work/a.sqlite"
count=$(grep -c "^\[error\] config xlsx is wrong " "$err")
[ "$count" -eq 1 ] || fail "one error line for the record without goalMax, saw $count"

echo "this is not json" >"$work/mod/Data/config.json"
expect_exit 0 "$binary" --headless --frames 300 --resources "$work/mod" --store "$work/b.sqlite"
finish
