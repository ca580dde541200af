#!/usr/bin/env bash
# Under a window manager that draws title bars (Openbox, in a virtual X server), the window opens
# where it was closed: launched and closed again and again, at first and after a move, its place
# and size stay put, with the title bar above the window's own area.
set -u
binary=$1
here=$(dirname "$0")
source "$here/lib.bash"

for tool in Xvfb openbox xprop xwininfo sqlite3; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 0; }
done
export SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software
# As in play_window.sh: X11 and D-Bus libraries' own allocations are not checked here.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# In one X server under Openbox: with "move", a run whose window is moved to 160 120 as a drag
# would and then closed; five launches of a second and a half (time for the manager to tell the
# frame's size, as a player's session always has), each printing the place kept when it closed
# ("kept X Y W H"); then one more printing where the X server has the window's own area.
windowed_runs() { # MOVE
  own_x_server 1280x1024x24 bash -c '
    binary=$1 store=$2 here=$3 log=$4 move=$5
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    for _ in $(seq 200); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
      sleep 0.05
    done
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" ||
      { echo "openbox did not start" >&2; exit 1; }
    kept() { sqlite3 "$store" "SELECT value FROM entries WHERE key = '\''WindowPlacementKey'\''" 2>/dev/null; }
    if [ "$move" = move ]; then
      "$binary" --store "$store" >>"$log" 2>&1 &
      game=$!
      python3 "$here/move_window.py" Tumbrelix 160 120 420 640
      for _ in $(seq 100); do [[ "$(kept)" == *" 420 640" ]] && break; sleep 0.05; done
      kill "$game"
      wait "$game" 2>/dev/null
    fi
    for _ in 1 2 3 4 5; do
      "$binary" --frames 90 --store "$store" >>"$log" 2>&1
      echo "kept $(kept)"
    done
    "$binary" --frames 120 --store "$store" >>"$log" 2>&1 &
    game=$!
    for _ in $(seq 100); do xwininfo -name Tumbrelix >/dev/null 2>&1 && break; sleep 0.05; done
    xwininfo -name Tumbrelix | sed -n "s/^ *Absolute upper-left Y: *\(-\?[0-9]*\)$/area Y \1/p"
    wait "$game"
    kill "$wm"
  ' _ "$binary" "$work/store.sqlite" "$here" "$err" "$1" >"$out" 2>>"$err" ||
    fail "$1: the runs in a window failed"
}

# MOVE SIZE [PLACE]: the five launches keep one placement, of that size (and place).
check_launches() {
  rm -f "$work/store.sqlite"
  windowed_runs "$1"
  mapfile -t places < <(sed -n 's/^kept //p' "$out")
  [ "${#places[@]}" -eq 5 ] || { fail "$1: five launches, each keeping its place: ${places[*]}"; return; }
  for place in "${places[@]}"; do
    [ "$place" = "${places[0]}" ] || fail "$1: the place stays put from launch to launch: ${places[*]}"
  done
  read -r x y width height <<<"${places[0]}"
  [ "$width $height" = "$2" ] || fail "$1: the size stays: ${places[0]}"
  [ -z "${3:-}" ] || [ "$x $y" = "$3" ] || fail "$1: the window stays where it was moved: ${places[0]}"
  area_y=$(sed -n 's/^area Y //p' "$out")
  [ -n "$area_y" ] && [ "$area_y" -gt "$y" ] ||
    fail "$1: the title bar is above the window's area (the area at '$area_y', the frame at $y)"
}

check_launches first "450 800"
check_launches move "420 640" "160 120"
finish
