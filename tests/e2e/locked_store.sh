#!/usr/bin/env bash
# The player's store locked by another process from before the game starts, for longer than
# the game's open waits: once the lock ends the file is opened again and everything the game
# changed is written to it; a lock held to the end is named at exit with the keys it kept out.
set -u
binary=$1
source_dir=$2
source "$(dirname "$0")/lib.bash"

# Plays the README's game while another connection holds the write lock, released once the
# game has said it cannot use the file ("released"), or only after the game ends ("held").
play_locked() { # store, released|held
  python3 - "$binary" "$source_dir/tools/readme_game.script" "$1" "$2" "$out" "$err" <<'PY'
import sqlite3, subprocess, sys
binary, script, store, mode, out, err = sys.argv[1:7]
holder = sqlite3.connect(store, isolation_level=None, timeout=0)
holder.execute("BEGIN IMMEDIATE")
with open(out, "w") as stdout, open(err, "w") as stderr:
    game = subprocess.Popen([binary, "--headless", "--frames", "1480", "--seed", "4",
                             "--script", script, "--store", store],
                            stdout=stdout, stderr=subprocess.PIPE, text=True)
    for line in game.stderr:
        stderr.write(line)
        if mode == "released" and holder.in_transaction and "cannot use" in line:
            holder.execute("ROLLBACK")
    code = game.wait()
if holder.in_transaction:
    holder.execute("ROLLBACK")
sys.exit(code)
PY
}

stored() { # store, key
  sqlite3 "$1" "SELECT value FROM entries WHERE key = '$2'"
}
best_in_report() {
  python3 -c 'import json, sys; print(json.loads(sys.argv[1])["best"])' "$(tail -n 1 "$out")"
}

for mode in released held; do
  store=$work/$mode/store.sqlite
  mkdir -p "$(dirname "$store")"
  expect_exit 0 "$binary" --headless --frames 1 --store "$store"
  sqlite3 "$store" "INSERT OR REPLACE INTO entries (key, kind, value) VALUES ('BestScoreKey', 1, 3)"
  play_locked "$store" "$mode" || fail "$mode: the game exits 0"
  grep -q '^\[error\] KeyValueStore: cannot use .*until the file can be written again' "$err" ||
    fail "$mode: the locked file is one error line at start"
  best=$(best_in_report)
  [ "$best" -gt 3 ] || fail "$mode: the game beat the stored best: $best"
  errors=$(grep -c '^\[error\]' "$err")
  if [ "$mode" = released ]; then
    [ "$errors" -eq 1 ] || fail "released: one error line, saw $errors"
    grep -q "can be written again" "$err" || fail "released: the write-back is told"
    [ "$(stored "$store" BestScoreKey)" = "$best" ] ||
      fail "released: the run's best $best reached the file: $(stored "$store" BestScoreKey)"
    [ -n "$(stored "$store" SavedGameKey)" ] || fail "released: the game in progress reached the file"
  else
    [ "$errors" -eq 2 ] || fail "held: two error lines, saw $errors"
    grep -q "^\[error\] KeyValueStore: could not write .*'BestScoreKey'.* at exit" "$err" ||
      fail "held: the exit names what the file never took"
    [ "$(stored "$store" BestScoreKey)" = 3 ] || fail "held: the file is left as it was"
  fi
done
finish
