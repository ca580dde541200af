#!/usr/bin/env bash
# The warnings of the dead line, on the real binary. Moved down to just above the starting
# chips, the line shows itself early, before any chip lingers, where a line a chip higher does
# not. A dropped chip comes to rest across it; once it is a resting chip the dashed line turns
# solid and glows in pulses, and the warning sound is played (a broken one is named in an error
# line and the game goes on to its game over).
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
red() { python3 "$here/png_regions.py" "$work/$1.png" "$2" "$3" "$4" "$5" | awk '{print $1 - $3}'; }
# How red the strip just above the line is (red minus blue), away from the lingering chip.
redness() { red "$1" 60 1032 460 1038; }
# How much redder the band of a line at screen row Y is than the room 40 px above it.
line_glow() { echo $(($(red "$1" 60 $(($2 - 12)) 660 $(($2 + 12))) - $(red "$1" 60 $(($2 - 50)) 660 $(($2 - 40))))); }
# The least red of the short windows along the line's row at 1040: low where dashes part.
unbroken() {
  local windows=()
  for x in $(seq 64 8 640); do windows+=("$x" 1039 $((x + 4)) 1042); done
  python3 "$here/png_regions.py" "$work/$1.png" "${windows[@]}" |
    awk '{d = $1 - $3; if (NR == 1 || d < m) m = d} END {print m}'
}

# Before the dropped chip rests: the pile's top is within a chip of the low line, not of one
# 90 units higher (on the screen at 950).
python3 "$here/fixtures/low_dead_line.py" "$source_dir/assets/Resources" "$work/higher" -250
shot 440 "$work/higher"
far=$(line_glow 440 950)
shot 440 "$work/mod"
near=$(line_glow 440 1040)
[ "$near" -gt $((far + 15)) ] || fail "the line shows itself early near the pile ($far, then $near)"
dashed=$(unbroken 440)
early=$(redness 440)

shot 470 "$work/mod"
grep -q "^\[error\]" "$err" && fail "no error while a chip lingers"
# The glow pulses, stronger than the early warning: the brightest of a few moments a pulse
# apart at most.
glowing=-999
for frames in 490 500 510 520; do
  shot "$frames" "$work/mod"
  glowing=$(( $(redness "$frames") > glowing ? $(redness "$frames") : glowing ))
done
[ "$glowing" -gt $((early + 25)) ] || fail "the line glows while a chip lingers ($early, then $glowing)"
solid=$(unbroken 500)
[ "$solid" -gt $((dashed + 100)) ] || fail "the dashed line turns solid ($dashed, then $solid)"

cp -r "$work/mod" "$work/broken"
mkdir -p "$work/broken/Audios"
printf 'RIFF, but no sound in it' >"$work/broken/Audios/warn.wav"
rm -f "$work/store.sqlite"
expect_exit 0 "$binary" --headless --frames 620 --seed 1 --store "$work/store.sqlite" \
  --script "$work/script" --resources "$work/broken"
grep -q "^\[error\] .*Audios/warn.wav" "$err" || fail "the warning sound is played"
grep -q "game is over" "$err" || fail "and the game ends after the chip's 1.25 s on the line"
finish
