#!/usr/bin/env bash
# Piles that behave like piles, on the real binary: chips dropped straight at the centre do not
# stand in a tower until the game ends, the same seed plays the same game, and the held chip
# stays where it is aimed while the starting chips fall through it.
set -u
binary=$1
source_dir=$2
here=$(dirname "$0")
source "$here/lib.bash"

play() { # FRAMES SEED SCRIPT-FILE [OPTIONS...] -> the closing report in $report
  local frames=$1 seed=$2 script=$3
  shift 3
  rm -f "$work/store.sqlite"
  expect_exit 0 "$binary" --headless --frames "$frames" --seed "$seed" \
    --store "$work/store.sqlite" --script "$script" "$@"
  report=$(tail -n 1 "$out")
}

# A tap at the centre of the screen (the container's x = 0) every 50 frames.
echo "290 tap NatureInfoPanel._btn" >"$work/centre.script"
for frame in $(seq 340 50 1990); do echo "$frame tap 360 900" >>"$work/centre.script"; done

play 1300 4 "$work/centre.script"
check 'r["panels"] == ["GameingPanel"]' "no game over by frame 1300"
check 'sum(1 for x, y in r["places"] if abs(x) < 10) < 4' "the centre drops roll off one another"
first=$report
play 1300 4 "$work/centre.script"
[ "$report" = "$first" ] || fail "the same seed plays the same game: $first then $report"
play 2000 4 "$work/centre.script"
check 'r["panels"] == ["GameingPanel"]' "no game over by frame 2000"

# The starting chips fall on the held chip, aimed at layout x 40: it does not give way, and
# it holds nothing up either, so one passes through it to the floor and lies across it.
python3 "$here/fixtures/pile_on_birth.py" "$source_dir/assets/Resources" "$work/mod"
printf '290 tap NatureInfoPanel._btn\n295 down 360 900\n296 move 400 900\n' >"$work/press.script"
play 360 3 "$work/press.script" --resources "$work/mod"
check 'r["held"] and r["held"]["place"] == [40.0, -400.0]' "the held chip stays where it is aimed"
sizes='{2: 85, 4: 85, 8: 90, 16: 95, 32: 100}'
check "any(((x - 40) ** 2 + (y + 400) ** 2) ** 0.5 < ($sizes[v] + $sizes[r['held']['value']]) / 2 - 10
           for v, (x, y) in zip(r['chips'], r['places']))" "a chip lies across it"
finish
