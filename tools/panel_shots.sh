#!/usr/bin/env bash
# Makes the pictures of the setting panel and the panels it opens, and of the STATS panel and the
# start screen with a record, in docs/, with the program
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
  XDG_DATA_HOME="$data" "$binary" --headless --frames 420 --seed 2 --size "${size:-720x1280}" \
    --script "$work/$name.script" --screenshot "docs/$name.png" >/dev/null 2>&1
}

shot settings
shot terms "340 tap SettingPanel._term"
shot contact "340 tap SettingPanel._contact" "360 tap ContactPanel._copy"
# The terms on the smallest phone screen.
size=360x640 shot terms_small "340 tap SettingPanel._term"

# The STATS panel of a player with a record: the store of a first run, filled in.
rm -rf "$data"
XDG_DATA_HOME="$data" "$binary" --headless --frames 1 >/dev/null 2>&1
sqlite3 "$data/Brenmoqa/Tumbrelix/store.sqlite" "INSERT OR REPLACE INTO entries (key, kind, value) VALUES
  ('GamesPlayedKey', 1, 23), ('HighestChipKey', 1, 512), ('TotalMergesKey', 1, 4187),
  ('BestScoreKey', 1, 5611), ('TotalChipValueKey', 1, 128), ('LastScoresKey', 3,
  '2210,3130,1875,4020,2675,3890,3350,5611,2980,3300,1240,4410,3675,2890,4980,3120,2560,4170,3790,4633')"
printf '%s\n' "300 tap NatureInfoPanel._stats" >"$work/stats.script"
XDG_DATA_HOME="$data" "$binary" --headless --frames 340 --script "$work/stats.script" \
  --screenshot docs/stats.png >/dev/null 2>&1
XDG_DATA_HOME="$data" "$binary" --headless --frames 300 --screenshot docs/start_labels.png >/dev/null 2>&1
