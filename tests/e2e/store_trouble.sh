#!/usr/bin/env bash
# The player's store file in trouble. A damaged file is set aside intact and a fresh store made
# in its place; a file that cannot be written is left untouched and what it holds stays in sight
# (the best score). Either way the game runs and says so in exactly one error line. A best
# score stored under another kind is read as the integer it holds, or kept with a warning.
set -u
binary=$1
source_dir=$2
source "$(dirname "$0")/lib.bash"

play() { # store file
  expect_exit 0 "$binary" --headless --frames 300 --store "$1"
}

expect_one_store_error() { # what the line must say
  local errors
  errors=$(grep -c '^\[error\]' "$err")
  [ "$errors" -eq 1 ] || fail "exactly one error line, saw $errors"
  grep -q "^\[error\] KeyValueStore: .*$1" "$err" || fail "the error line says '$1'"
}

best_in_report() {
  python3 -c 'import json, sys; print(json.loads(sys.argv[1])["best"])' "$(tail -n 1 "$out")"
}

# A store holding a best score of 77, closed cleanly.
make_store() { # file
  mkdir -p "$(dirname "$1")"
  play "$1"
  sqlite3 "$1" "INSERT OR REPLACE INTO entries (key, kind, value) VALUES ('BestScoreKey', 1, 77)"
}

# Plays on a store that cannot be written and checks that it is untouched and still shown.
expect_left_alone() { # file
  local before
  before=$(sha256sum <"$1")
  play "$1"
  expect_one_store_error "cannot use .*starting from what the file holds"
  [ "$(sha256sum <"$1")" = "$before" ] || fail "the file that cannot be written is untouched"
  [ "$(best_in_report)" = 77 ] || fail "the best score in the file is shown: $(tail -n 1 "$out")"
}

# --- A damaged file ---
damaged=$work/damaged/store.sqlite
mkdir -p "$(dirname "$damaged")"
head -c 8192 /dev/urandom >"$damaged"
damaged_sum=$(sha256sum <"$damaged")
play "$damaged"
expect_one_store_error "is damaged .*moved it to"
aside=$(find "$work/damaged" -name 'store.sqlite.corrupt-*' ! -name '*-wal' ! -name '*-shm')
[ "$(echo "$aside" | grep -c .)" -eq 1 ] || fail "one damaged file set aside, found: $aside"
[ -n "$aside" ] && [ "$(sha256sum <"$aside")" = "$damaged_sum" ] || fail "the damaged file is set aside intact"
[ "$(sqlite3 "$damaged" 'PRAGMA quick_check')" = ok ] || fail "a fresh store is made in its place"

# --- A folder that cannot be written ---
readonly_store=$work/readonly/store.sqlite
make_store "$readonly_store"
chmod a-w "$work/readonly"
if touch "$work/readonly/probe" 2>/dev/null; then
  rm -f "$work/readonly/probe"
  echo "skipped the read-only folder: running as root, folder permissions do not stop writes"
else
  expect_left_alone "$readonly_store"
fi
chmod u+w "$work/readonly"

# --- No room for the file's index, which stops root too (a link into a missing folder) ---
unindexed_store=$work/unindexed/store.sqlite
make_store "$unindexed_store"
ln -s "$work/unindexed/gone/store.sqlite-shm" "$unindexed_store-shm"
expect_left_alone "$unindexed_store"

# --- A best score written under another kind, by another tool or by hand ---
foreign_store=$work/foreign/store.sqlite
make_store "$foreign_store"
for stored in "2 5000.0" "3 '5000'" "9 5000" "3 'lots'" "2 5000.5"; do
  read -r kind value <<<"$stored"
  sqlite3 "$foreign_store" "UPDATE entries SET kind = $kind, value = $value WHERE key = 'BestScoreKey'"
  before=$(sqlite3 "$foreign_store" "SELECT value FROM entries WHERE key = 'BestScoreKey'")
  # A short game that scores, below 5000.
  expect_exit 0 "$binary" --headless --frames 1480 --seed 4 --script "$source_dir/tools/readme_game.script" \
    --store "$foreign_store"
  warnings=$(grep -c "^\[warning\] KeyValueStore: 'BestScoreKey'" "$err")
  case $value in
  5000 | 5000.0 | "'5000'")
    [ "$(best_in_report)" = 5000 ] || fail "$stored is the best score 5000: $(tail -n 1 "$out")"
    [ "$warnings" -eq 0 ] || fail "$stored is read without a warning" ;;
  *)
    [ "$(best_in_report)" -gt 0 ] || fail "$stored: play goes on from the game's own best"
    [ "$warnings" -eq 1 ] || fail "$stored is one warning naming the key, saw $warnings"
    [ "$(sqlite3 "$foreign_store" "SELECT value FROM entries WHERE key = 'BestScoreKey'")" = "$before" ] ||
      fail "$stored is never written over" ;;
  esac
done

# --- A plain file where the store's folder should be ---
printf 'a plain file' >"$work/plain"
play "$work/plain/store.sqlite"
expect_one_store_error "cannot use .*keeping values in memory only"
[ "$(cat "$work/plain")" = "a plain file" ] || fail "the plain file is untouched"
finish
