#!/usr/bin/env bash
# Makes the pictures of the setting panel and the panels it opens, in docs/, with the program
# itself: tools/panel_shots.sh [BINARY] (default build/default/tumbrelix).
set -eu
cd "$(dirname "$0")/.."
binary=${1:-build/default/tumbrelix}
work=$(mktemp -d)
# The game keeps its store in the user's data folder, set to this one so that the contact panel
# shows the same place on every run; a second run waits for the first to be done with it.
data=/tmp/tumbrelix-shots
exec 9>"$data.lock"
flock 9
trap 'rm -rf "$work" "$data"' EXIT

shot() { # PICTURE SCRIPT-LINES...
  local name=$1
  shift
  printf '%s\n' "290 tap NatureInfoPanel._btn" "330 tap GameingPanel._setting" "$@" >"$work/$name.script"
  rm -rf "$data"
  XDG_DATA_HOME="$data" "$binary" --headless --frames 420 --seed 2 \
    --script "$work/$name.script" --screenshot "docs/$name.png" >/dev/null 2>&1
}

shot settings
shot terms "340 tap SettingPanel._term"
shot contact "340 tap SettingPanel._contact" "360 tap ContactPanel._copy"
