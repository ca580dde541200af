#!/usr/bin/env bash
# A long headless session of bot play under the address, leak and undefined-behaviour
# sanitizers: a drop every 40 frames, a new game through the continue panel's no button at each
# game over. Fails when the heap or the scene grows after the warm-up, when the chip pool grows
# past the chips there are, or when the sanitizers find anything (leaks are checked at exit).
# Usage: tools/soak.sh [FRAMES]   (default: 100000 frames, about half an hour of play)
# TUMBRELIX_SOAK_BUILD: the build folder (default: build/sanitize, the "sanitize" preset's).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
frames=${1:-100000}
build=${TUMBRELIX_SOAK_BUILD:-$root/build/sanitize}

"$root/tools/install-deps.sh"
cd "$root"
cmake --preset sanitize -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target game_tests
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  GLIBC_TUNABLES=glibc.malloc.tcache_count=0 \
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TUMBRELIX_SOAK_FRAMES=$frames \
  "$build/tests/game_tests" --gtest_filter='GameSoakTest.*'
