#!/usr/bin/env bash
# The game in progress under 100 kills (or KILLS): builds the program with the default preset and
# runs the end-to-end kill-and-resume test with that many SIGKILLs at random moments.
# Usage: tools/kills.sh [KILLS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kills=${1:-100}
cd "$root"
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target tumbrelix
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  bash tests/e2e/kill_and_resume.sh build/default/tumbrelix "$root" "$kills"
