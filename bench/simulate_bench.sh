#!/usr/bin/env bash
# Games per second of the balance simulator on one worker process and on every core, and the
# speed-up between them. Games are whole random-bot games on the shipped goal table.
# Usage: bench/simulate_bench.sh BINARY [WORKERS [GAMES_PER_WORKER]]
#        (defaults: every core, 4 games a worker). Measure on an otherwise idle machine.
set -euo pipefail
binary=$1
cores=${2:-$(nproc)}
per_worker=${3:-4}

# Prints games per second for this many games on this many workers.
rate() {
  local games=$1 workers=$2 start end
  start=$(date +%s.%N)
  "$binary" simulate --games "$games" --threads "$workers" --bot random --seed 11 \
    >/dev/null 2>&1
  end=$(date +%s.%N)
  awk -v g="$games" -v s="$start" -v e="$end" 'BEGIN { print g / (e - s) }'
}

one=$(rate "$per_worker" 1)
all=$(rate $((per_worker * cores)) "$cores")
awk -v one="$one" -v all="$all" -v k="$cores" 'BEGIN {
  printf "1 worker:   %.2f games/s\n", one
  printf "%d workers: %.2f games/s\n", k, all
  printf "speed-up:   %.2f on %d workers (%.2f per worker)\n", all / one, k, all / one / k
}'
