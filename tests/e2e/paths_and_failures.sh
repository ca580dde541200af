#!/usr/bin/env bash
# Paths the program is given that are not what they should be, and failures that must not pass
# for success: a mistake on the command line exits 2 with one line, a picture that could not be
# written exits 1 with one line, and the store copes in memory with one line.
set -u
binary=$1
source "$(dirname "$0")/lib.bash"

run() { # expected exit code, arguments...
  local expected=$1
  shift
  expect_exit "$expected" timeout 20 "$binary" --headless --frames 30 "$@"
}

lines_on_stderr() { grep -c . "$err"; }
error_lines() { grep -c '^\[error\]' "$err"; }

mkfifo "$work/fifo"
mkdir "$work/folder"
printf 'a plain file\n' >"$work/file"
printf '30 tap Button\n' >"$work/script"

# --- Mistakes on the command line: exit 2, one line and the hint ---
while IFS='|' read -r option value says; do
  run 2 --store "$work/store.sqlite" "$option" "$value"
  grep -q "^tumbrelix: $option .*$says" "$err" || fail "$option '$value' says '$says'"
  [ "$(lines_on_stderr)" -eq 2 ] || fail "$option '$value': one line and the hint"
done <<CASES
--script|$work/fifo|is a FIFO
--script|/dev/null|is a device
--script|$work/folder|is a folder
--screenshot|$work/fifo|is a FIFO
--screenshot|/dev/full|is a device
--screenshot|$work/folder|is a folder
--store||not an empty one
--screenshot||not an empty one
--resources|$work/missing|takes a folder that exists
--resources|$work/file|takes a folder that exists
CASES
[ -p "$work/fifo" ] || fail "the FIFO is left as it was"

# --- A picture that cannot be written: exit 1 and one line, headless or in a window ---
windowed() { # expected exit code, arguments...
  local expected=$1
  shift
  expect_exit "$expected" timeout 20 "$binary" --frames 30 "$@"
}
for mode in run windowed; do
  for picture in "$work/missing/shot.png" "$work/file/shot.png"; do
    $mode 1 --store "$work/store.sqlite" --screenshot "$picture"
    [ "$(error_lines)" -eq 1 ] || fail "$mode $picture: one error line, saw $(error_lines)"
    grep -q "^\[error\] screenshot $picture not written: " "$err" ||
      fail "$mode $picture: the line says so"
  done
  rm -f "$work/shot.png"
  $mode 0 --store "$work/store.sqlite" --screenshot "$work/shot.png"
  [ -s "$work/shot.png" ] || fail "$mode: a picture that can be written is written"
done

# --- Store paths that are not files: the game runs in memory, with one line ---
for store in "$work/fifo" /dev/null "$work/folder"; do
  run 0 --store "$store"
  [ "$(error_lines)" -eq 1 ] || fail "--store $store: one error line, saw $(error_lines)"
  grep -q "^\[error\] KeyValueStore: cannot use '$store' .*not a regular file" "$err" ||
    fail "--store $store: the line says why"
done
[ -p "$work/fifo" ] && [ -z "$(ls -A "$work/folder")" ] || fail "the FIFO and the folder are left alone"

# A store path that reads like an SQLite address is a path.
(cd "$work" && run 0 --store "file:saved.db?mode=memory")
[ -f "$work/file:saved.db?mode=memory" ] || fail "the store 'file:saved.db?mode=memory' is a file of that name"

# --- What files say reaches the terminal without its control bytes ---
printf '30 tap \033[2J\033]0;title\007\n40 \033[31mjump\n' >"$work/escapes.script"
run 2 --store "$work/store.sqlite" --script "$work/escapes.script"
if LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' "$err"; then fail "no control byte reaches the terminal"; fi
grep -q 'x1B\[31mjump' "$err" || fail "the escape is shown as text: $(cat "$err")"

# --- An empty goal table says so ---
mkdir -p "$work/mod/Data"
: >"$work/mod/Data/config.json"
expect_exit 0 "$binary" --headless --frames 300 --store "$work/store.sqlite" --resources "$work/mod"
[ "$(error_lines)" -eq 1 ] || fail "an empty goal table: one error line, saw $(error_lines)"
grep -q '^\[error\] config .*Data/config.*empty' "$err" || fail "the line names the empty file"

finish
