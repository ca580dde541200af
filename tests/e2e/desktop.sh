#!/usr/bin/env bash
# Desktop comforts on the real binary: --window sizes the window, the window comes back where
# and as big as it was left (a place off every screen is not taken; a move is saved once it
# ends, so a killed game keeps it too), and --reset clears the
# best score only after a yes. Window cases run under a virtual X server when there is one.
set -u
binary=$1
here=$(dirname "$0")
source "$here/lib.bash"

store="$work/store.sqlite"
stored() { # KEY
  sqlite3 "$store" "SELECT value FROM entries WHERE key = '$1'"
}
png_size() { # FILE: WIDTH HEIGHT
  python3 -c 'import struct, sys; d = open(sys.argv[1], "rb").read(24); print(*struct.unpack(">II", d[16:24]))' "$1"
}

if command -v Xvfb >/dev/null; then
  export SDL_RENDER_DRIVER=software
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  windowed() { # OPTIONS...
    SDL_VIDEODRIVER=x11 expect_exit 0 own_x_server 1280x1024x24 \
      "$binary" --frames 20 --store "$store" --screenshot "$work/window.png" "$@"
  }
  windowed --window 500x700
  [ "$(png_size "$work/window.png")" = "500 700" ] || fail "--window 500x700 makes a window of that size"
  [[ "$(stored WindowPlacementKey)" =~ ^-?[0-9]+\ -?[0-9]+\ 500\ 700$ ]] ||
    fail "the window's place and size are saved: '$(stored WindowPlacementKey)'"

  sqlite3 "$store" "UPDATE entries SET value = '100 80 400 600' WHERE key = 'WindowPlacementKey'"
  windowed
  [ "$(png_size "$work/window.png")" = "400 600" ] || fail "the saved size comes back"
  [ "$(stored WindowPlacementKey)" = "100 80 400 600" ] ||
    fail "the saved place comes back: '$(stored WindowPlacementKey)'"

  sqlite3 "$store" "UPDATE entries SET value = '9000 9000 400 600' WHERE key = 'WindowPlacementKey'"
  windowed
  read -r x y w h <<<"$(stored WindowPlacementKey)"
  [ "$x" -lt 1280 ] && [ "$y" -lt 1024 ] || fail "a place off the screen is not taken: $x $y"

  # Places that wrap round the int limits once the size is added: none is taken or kept.
  for place in "2147483198 0 450 800" "0 2147483647 450 800" "-2147483648 0 450 800" \
    "2147483647 2147483647 450 800"; do
    sqlite3 "$store" "UPDATE entries SET value = '$place' WHERE key = 'WindowPlacementKey'"
    windowed
    read -r x y w h <<<"$(stored WindowPlacementKey)"
    [ "$x" -ge 0 ] && [ "$x" -lt 1280 ] && [ "$y" -ge 0 ] && [ "$y" -lt 1024 ] ||
      fail "'$place' opens the window on the screen and is not saved: $x $y"
    [ "$(grep -c "^\[warning\] 'WindowPlacementKey'.*'$place'" "$err")" -eq 1 ] ||
      fail "'$place' is one warning naming the key"
  done

  sqlite3 "$store" "UPDATE entries SET value = 'not a place' WHERE key = 'WindowPlacementKey'"
  windowed
  [ "$(png_size "$work/window.png")" = "450 800" ] || fail "a damaged placement opens the first window"
  grep -q "^\[warning\] 'WindowPlacementKey'.*'not a place'" "$err" ||
    fail "a damaged placement is one warning naming the key"

  # A move saved once it ends, though the game is killed afterwards without a word.
  SDL_VIDEODRIVER=x11 own_x_server 1280x1024x24 bash -c '
    "$1" --store "$2" >"$4" 2>&1 &
    game=$!
    python3 "$3/move_window.py" Tumbrelix 120 90 420 640
    for _ in $(seq 100); do
      [ "$(sqlite3 "$2" "SELECT value FROM entries WHERE key = '\''WindowPlacementKey'\''")" = \
        "120 90 420 640" ] && break
      sleep 0.05
    done
    kill -9 "$game"
    wait "$game" 2>/dev/null
    exit 0' _ "$binary" "$store" "$here" "$err"
  [ "$(stored WindowPlacementKey)" = "120 90 420 640" ] ||
    fail "a move is saved once it ends: '$(stored WindowPlacementKey)'"
else
  echo "window cases skipped: Xvfb is not installed"
fi

# --reset: no, the end of the input and anything else clear nothing; yes clears.
"$binary" --reset --store "$work/none.sqlite" </dev/null >"$out" 2>"$err" ||
  fail "--reset without a save exits 0"
grep -q "nothing to clear" "$out" || fail "--reset without a save says there is nothing to clear"
[ ! -e "$work/none.sqlite" ] || fail "--reset without a save makes no store"
expect_exit 0 "$binary" --headless --frames 1 --store "$store"
sqlite3 "$store" "INSERT OR REPLACE INTO entries (key, kind, value) VALUES ('BestScoreKey', 1, 77)"
sqlite3 "$store" "INSERT OR REPLACE INTO entries (key, kind, value) VALUES ('AudioValueKey', 3, 'off')"
sqlite3 "$store" "INSERT OR REPLACE INTO entries (key, kind, value) VALUES ('SavedGameKey', 3, '{}')"
for answer in "n" "no" "" "maybe"; do
  printf '%s\n' "$answer" | "$binary" --reset --store "$store" >"$out" 2>"$err" ||
    fail "--reset answered '$answer' exits 0"
  grep -q "best score (77)" "$out" || fail "--reset says what it would clear"
  grep -q "Nothing was cleared" "$out" || fail "'$answer' clears nothing"
  [ "$(stored BestScoreKey)" = 77 ] || fail "'$answer' keeps the best score"
  [ "$(stored SavedGameKey)" = "{}" ] || fail "'$answer' keeps the saved game"
done
"$binary" --reset --store "$store" </dev/null >"$out" 2>"$err" || fail "--reset at the end of input exits 0"
grep -q "Nothing was cleared" "$out" || fail "the end of the input clears nothing"
[ "$(stored BestScoreKey)" = 77 ] || fail "the end of the input keeps the best score"
printf 'Yes\n' | "$binary" --reset --store "$store" >"$out" 2>"$err" || fail "--reset yes exits 0"
grep -q "Cleared" "$out" || fail "yes says it cleared"
[ -z "$(stored BestScoreKey)" ] || fail "yes clears the best score"
[ -z "$(stored SavedGameKey)" ] || fail "yes clears the saved game"
[ "$(stored AudioValueKey)" = off ] || fail "settings stay"
expect_exit 0 "$binary" --headless --frames 1 --store "$store"
python3 -c 'import json, sys; assert json.loads(sys.argv[1])["best"] == 0' "$(tail -n 1 "$out")" ||
  fail "the next run starts with no best score"
finish
