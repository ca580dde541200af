#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each for a while, seeded from the
# game's own assets. Stops with an error when a target crashes, hangs or breaks its promise;
# the input that did it is kept in the build folder's artifacts/.
# Usage: tools/fuzz.sh [SECONDS] [TARGET...]   (default: 60 seconds each, every target)
# TUMBRELIX_FUZZ_BUILD: the build folder (default: build/fuzz, the "fuzz" preset's).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
build=${TUMBRELIX_FUZZ_BUILD:-$root/build/fuzz}
resources=$root/assets/Resources

# The real files each reader is given in the game; every folder is searched recursively.
seeds_of() {
  case $1 in
    goal_table_fuzz) echo "$resources/Data" ;;
    template_fuzz) echo "$resources/Prefabs $resources/Scenes" ;;
    time_reply_fuzz) echo "$root/fuzz/seeds/time_reply" ;;
    saved_game_fuzz) echo "$root/fuzz/seeds/saved_game" ;;
  esac
}

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in "$root"/fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

"$root/tools/install-deps.sh"
cd "$root"
cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"

failed=()
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  mkdir -p "$corpus" "$build/artifacts"
  echo "== $target: $seconds s"
  # shellcheck disable=SC2046 # the seed folders are separate arguments
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -dict="$root/fuzz/json.dict" -close_fd_mask=2 -print_funcs=0 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$target-" "$corpus" $(seeds_of "$target"); then
    failed+=("$target")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found problems in: ${failed[*]} (inputs in $build/artifacts)" >&2
  exit 1
fi
echo "fuzzing found no problem"
