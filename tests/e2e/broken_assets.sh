#!/usr/bin/env bash
# Single assets hidden by broken files of the same name in a --resources mod folder, and no font
# at all: the game runs from launch through the first scripted drops, exits 0 and names what is
# missing in an error line.
set -u
binary=$1
# The build's maker of lying sound files (tests/e2e/fixtures/craft_sounds.cpp).
crafter=${TUMBRELIX_CRAFT_SOUNDS:-$(dirname "$binary")/tests/craft_sounds}
here=$(dirname "$0")
source "$here/lib.bash"

frames=720
# Seed 1 merges chips during the first drops, so the merge sound is needed too.
seed=1

# play CASE [SCRIPT] [OPTIONS...]: a run with the mod folder of the case.
play() {
  local name=$1 script=${2:-$here/fixtures/first_drops.script}
  shift 2 || shift $#
  expect_exit 0 "$binary" --headless --frames "$frames" --seed "$seed" \
    --store "$work/$name.sqlite" --resources "$work/$name" --script "$script" "$@"
}

# hide CASE ASSET CONTENT: the file in the case's mod folder that shadows the built-in asset.
hide() {
  mkdir -p "$(dirname "$work/$1/$2")"
  printf '%s' "$3" >"$work/$1/$2"
}

expect_error_naming() {
  grep -q "^\[error\] .*$1" "$err" || fail "an error line names $1"
}

# report_check PYTHON_CONDITION: on the closing report, bound to `report`.
report_check() {
  python3 - "$(tail -n 1 "$out")" "$1" <<'PY' || fail "the closing report: $1: $(tail -n 1 "$out")"
import json, sys
report = json.loads(sys.argv[1])
assert report["frames"] == 720
assert eval(sys.argv[2], {"report": report})
PY
}

# A sound that is not one: the merges go on in silence.
hide pop Audios/pop.wav "RIFF, but no sound in it"
play pop
expect_error_naming "pop/Audios/pop.wav: is not a readable sound"
report_check 'report["panels"] == ["GameingPanel"] and report["score"] > 0'

# Sounds whose headers understate what they decode to: a WAVE whose first "fmt " chunk says
# 5 Hz and its second 44100 Hz (20 KB took 740 MB), an hour of Ogg Vorbis whose pages claim a
# second (3 MB took 1.3 GB). Each is given up at the decoder's bound, 32 MiB converted, in one
# line, and play goes on, within a limit of the address space far below what they took and
# with a peak resident size near that of a run without them.
limit_kb=524288
grown_kb=65536
# The sanitizers reserve terabytes of address space and keep freed blocks resident for a while:
# under them only the lines are checked.
measured=true
ldd "$binary" | grep -q libasan && measured=false
# play_measured CASE: play under the limit; the peak resident size in kB in `peak_kb`.
play_measured() {
  if ! $measured; then play "$1"; return; fi
  peak_kb=$( (ulimit -v "$limit_kb" && python3 -c '
import resource, subprocess, sys
with open(sys.argv[1], "w") as out, open(sys.argv[2], "w") as err:
    code = subprocess.call(sys.argv[3:], stdout=out, stderr=err)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss if code == 0 else -code)' \
    "$out" "$err" "$binary" --headless --frames "$frames" --seed "$seed" \
    --store "$work/$1.sqlite" --resources "$work/$1" --script "$here/fixtures/first_drops.script"))
  [ "${peak_kb:-0}" -gt 0 ] || fail "the $1 run exits 0 (it gave ${peak_kb:-nothing})"
}
mkdir -p "$work/plain" "$work/lying/Audios"
"$crafter" two-formats "$work/lying/Audios/pop.wav" && "$crafter" hidden-hour "$work/lying/Audios/bg.ogg" ||
  fail "the lying sounds are made"
play_measured plain
plain_kb=${peak_kb:-}
play_measured lying
expect_error_naming "lying/Audios/pop.wav: is not a readable sound"
expect_error_naming "lying/Audios/bg.ogg: is not a readable sound"
report_check 'report["panels"] == ["GameingPanel"] and report["score"] > 0'
if $measured; then
  [ "$peak_kb" -le $((plain_kb + grown_kb)) ] ||
    fail "the lying sounds took $((peak_kb - plain_kb)) kB more than none, over $grown_kb"
  echo "peak resident: $plain_kb kB without the lying sounds, $peak_kb kB with them"
else
  echo "under the sanitizers: the lying sounds' memory is not measured"
fi

# A folder where the goal table's file should be: no table (every chip a 2), and play goes on.
mkdir -p "$work/folder/Data/config.json"
play folder
expect_error_naming "folder/Data/config.json: cannot be read"
report_check 'report["panels"] == ["GameingPanel"] and len(report["chips"]) >= 5'

# An empty chip template: no chip can be made, the play panel stays and says so once.
hide chip Prefabs/Prefab/GameObjectItem.json ""
play chip
expect_error_naming "chip/Prefabs/Prefab/GameObjectItem.json: is not valid JSON"
expect_error_naming "gameObjectItemPool could not be registered"
[ "$(grep -c '^\[error\]' "$err")" -le 3 ] || fail "a missing chip is not an error line per chip"
report_check 'report["panels"] == ["GameingPanel"] and report["chips"] == []'

# A broken panel template: its button says so and play goes on.
hide setting Prefabs/UI/SettingPanel.json "{ not json"
cat >"$work/setting.script" <<'EOF'
290 tap NatureInfoPanel._btn
320 down 200 900
335 up 100 900
400 tap GameingPanel._setting
480 down 360 900
485 up 360 900
560 down 600 900
570 up 620 900
EOF
play setting "$work/setting.script"
expect_error_naming "setting/Prefabs/UI/SettingPanel.json: is not valid JSON"
expect_error_naming "no panel template named SettingPanel"
report_check 'report["panels"] == ["GameingPanel"] and len(report["chips"]) >= 6'

# Broken JSON for the theme atlas: named once, its sprites are left out of the picture and play
# goes on with every panel.
hide theme Texture/SpriteAltas/theme.json '{ "atlas": { "image": '
play theme
expect_error_naming "theme/Texture/SpriteAltas/theme.json: is not valid JSON"
expect_error_naming "missing sprite Texture/SpriteAltas/theme#"
[ "$(grep -c 'theme.json: is not valid JSON' "$err")" -eq 1 ] || fail "the broken atlas is read once"
report_check 'report["panels"] == ["GameingPanel"] and len(report["chips"]) >= 5'

# No font anywhere (fontconfig finds none): the texts are left out of the picture.
mkdir -p "$work/nofont"
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$work/nofont.conf"
FONTCONFIG_FILE=$work/nofont.conf play nofont "" --screenshot "$work/nofont.png"
expect_error_naming "no text can be drawn: the font DejaVu Sans was not found"
report_check 'report["panels"] == ["GameingPanel"] and len(report["chips"]) >= 5'
[ "$(grep -c 'SprayItem' "$err")" -eq 5 ] || fail "every scripted drop is made without a font"
[ -s "$work/nofont.png" ] || fail "the picture is drawn without texts"
finish
