#!/usr/bin/env bash
# The warning on the dead line, on the real binary: a dropped chip comes to rest across the
# line (moved down to just above the starting chips); once it is a resting chip the line glows
# in pulses, and the warning sound is played (a broken one is named in an error line and the
# game goes on to its game over).
set -u
binary=$1
source_dir=$2
here=$(dirname "$0")
source "$here/lib.bash"

python3 "$here/fixtures/low_dead_line.py" "$source_dir/assets/Resources" "$work/mod" -340
# The second drop comes to rest beside the 32 at the right, across the line.
printf '290 tap NatureInfoPanel._btn\n330 tap 120 900\n380 tap 580 900\n' >"$work/script"
shot() { # FRAMES MOD-FOLDER -> $work/FRAMES.png
  rm -f "$work/store.sqlite"
  expect_exit 0 "$binary" --headless --frames "$1" --seed 1 --store "$work/store.sqlite" \
    --script "$work/script" --resources "$2" --screenshot "$work/$1.png"
}
# How red the strip just above the line is (red minus blue), away from the lingering chip.
redness() { python3 "$here/png_regions.py" "$work/$1.png" 60 1032 460 1038 | awk '{print $1 - $3}'; }

shot 470 "$work/mod"
grep -q "^\[error\]" "$err" && fail "no error while a chip lingers"
calm=$(redness 470)
# The glow pulses: the brightest of a few moments a pulse apart at most.
glowing=-999
for frames in 490 500 510 520; do
  shot "$frames" "$work/mod"
  glowing=$(( $(redness "$frames") > glowing ? $(redness "$frames") : glowing ))
done
[ "$glowing" -gt $((calm + 60)) ] || fail "the line glows while a chip lingers ($calm, then $glowing)"

cp -r "$work/mod" "$work/broken"
mkdir -p "$work/broken/Audios"
printf 'RIFF, but no sound in it' >"$work/broken/Audios/warn.wav"
rm -f "$work/store.sqlite"
expect_exit 0 "$binary" --headless --frames 620 --seed 1 --store "$work/store.sqlite" \
  --script "$work/script" --resources "$work/broken"
grep -q "^\[error\] .*Audios/warn.wav" "$err" || fail "the warning sound is played"
grep -q "game is over" "$err" || fail "and the game ends after the chip's 1.25 s on the line"
finish
