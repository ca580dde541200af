#!/usr/bin/env bash
# The game in progress survives SIGKILL: scripted games are killed at random moments and
# resumed with RESUME, which must bring back the last game the killed run saved. KILLS (third
# argument, default 4) sets how many kills; tools/kills.sh runs 100.
set -u
binary=$1
here=$(dirname "$0")
kills=${3:-4}
source "$here/lib.bash"

python3 "$here/fixtures/kill_and_resume.py" "$binary" "$work" "$kills" 2>"$err" ||
  fail "the saved game did not survive the kills"
tail -n 1 "$err"
finish
