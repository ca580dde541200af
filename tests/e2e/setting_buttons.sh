#!/usr/bin/env bash
# The setting panel's buttons and switches, pressed by scripted touches on the real binary:
# NEW asks first (YES starts afresh, NO keeps the game), TERMS scrolls by drag, CONTACT's
# COPY DETAILS fills the clipboard, the Sounds switch is stored, and the mode without score
# hides its four bottom buttons.
set -u
binary=$1
source "$(dirname "$0")/lib.bash"

# play NAME FRAMES SCRIPT-LINES: a headless run on the store $work/NAME.sqlite.
play() {
  printf '%s\n' "$3" >"$work/$1.script"
  expect_exit 0 "$binary" --headless --frames "$2" --seed 5 --store "$work/$1.sqlite" \
    --script "$work/$1.script" --screenshot "$work/$1.png"
  if grep -q "^\[error\]" "$err"; then fail "$1: no error line"; fi
  report=$(tail -n 1 "$out")
}

# check PYTHON-ASSERTIONS: about the report of the last run, as `r`.
check() {
  python3 -c "import json, sys; r = json.loads(sys.argv[1]); $1" "$report" ||
    fail "$2: $report"
}

to_settings=$'290 tap NatureInfoPanel._btn\n300 down 360 900\n305 up 360 900
400 down 200 900\n405 up 200 900\n480 tap GameingPanel._setting'

play no 560 "$to_settings"$'\n500 tap SettingPanel._new\n520 tap NewGamePanel._noBtn'
check 'assert r["panels"] == ["GameingPanel", "SettingPanel"]; assert r["score"] > 0' \
  "NO closes the question and keeps the game and its score"

play yes 560 "$to_settings"$'\n500 tap SettingPanel._new\n520 tap NewGamePanel._yesBtn'
check 'assert r["panels"] == ["GameingPanel"]; assert r["score"] == 0 and r["best"] > 0
assert len(r["chips"]) == 5' \
  "YES closes both panels and starts with five chips"

play terms_still 560 "$to_settings"$'\n500 tap SettingPanel._term'
play terms 560 "$to_settings"$'\n500 tap SettingPanel._term
520 down 360 900\n522 move 360 800\n524 move 360 700\n526 up 360 700'
check 'assert r["panels"][-1] == "TermsPanel"' "TERMS opens the terms"
cmp -s "$work/terms_still.png" "$work/terms.png" && fail "dragging the terms moves the text"

play contact 560 "$to_settings"$'\n500 tap SettingPanel._contact\n520 tap ContactPanel._copy'
check '
lines = r["clipboard"].splitlines()
assert lines[0].startswith("Tumbrelix "), lines[0]
assert lines[1].startswith("Platform: "), lines[1]
assert lines[2].startswith("Save: ") and lines[2].endswith("contact.sqlite"), lines[2]
assert lines[3] == "Last log lines:"
logged = lines[4:lines.index("Replay:")]
assert 1 <= len(logged) <= 50 and all(l.startswith("[") for l in logged)
assert lines[lines.index("Replay:") + 1] == "tumbrelix replay 1"' \
  "COPY DETAILS puts version, platform, save, log lines and the run's replay on the clipboard"
# The report's replay plays the run again to the moment it was copied.
python3 -c "import json, sys; print(json.loads(sys.argv[1])['clipboard'].split('Replay:\n', 1)[1], end='')" \
  "$report" >"$work/report.replay"
copied=$report
expect_exit 0 "$binary" --headless --replay "$work/report.replay"
report=$(tail -n 1 "$out")
python3 -c "
import json, sys
a, b = (json.loads(t) for t in sys.argv[1:])
keys = ('panels', 'score', 'best', 'goalChip', 'chips', 'places', 'held')
assert all(a[k] == b[k] for k in keys), [(k, a[k], b[k]) for k in keys if a[k] != b[k]]" \
  "$copied" "$report" || fail "the copied replay plays the run again: $report"

play sounds 560 "$to_settings"$'\n500 tap SettingPanel._soundToggle'
[ "$(sqlite3 "$work/sounds.sqlite" "SELECT value FROM entries WHERE key = 'SoundValueKey'")" = off ] ||
  fail "the Sounds switch is stored as off"
play sounds 400 $'290 tap NatureInfoPanel._btn\n330 tap GameingPanel._setting'
[ "$(sqlite3 "$work/sounds.sqlite" "SELECT value FROM entries WHERE key = 'SoundValueKey'")" = off ] ||
  fail "the Sounds switch stays off in the next run"

play other 10 ""
sqlite3 "$work/other.sqlite" "INSERT OR REPLACE INTO entries (key, kind, value) VALUES ('IsNatureKey', 3, 'n')"
printf '100 tap GameingBottom._wild\n' >"$work/other.script"
expect_exit 0 "$binary" --headless --frames 120 --store "$work/other.sqlite" \
  --script "$work/other.script" --screenshot "$work/other.png"
grep -q "tap GameingBottom._wild: no such target" "$err" ||
  fail "the bottom buttons of the other mode are hidden"
finish
