#!/usr/bin/env bash
# Keeps the C++ sources in the root .clang-format's shape.
# Usage: tools/format.sh check   lists the files that differ and fails when there are any
#        tools/format.sh fix     rewrites them in place
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-check}
formatter=${CLANG_FORMAT:-clang-format}

# The copy of Box2D keeps its authors' layout.
mapfile -t sources < <(git ls-files '*.cpp' '*.h' ':!:third_party/box2d/*')
case "$mode" in
  check)
    differing=()
    for file in "${sources[@]}"; do
      if ! "$formatter" --dry-run --Werror "$file" >/dev/null 2>&1; then differing+=("$file"); fi
    done
    if [ "${#differing[@]}" -gt 0 ]; then
      echo "format: ${#differing[@]} file(s) differ from .clang-format (run 'tools/format.sh fix'):" >&2
      printf '  %s\n' "${differing[@]}" >&2
      exit 1
    fi
    echo "format: ${#sources[@]} files as .clang-format wants them"
    ;;
  fix)
    "$formatter" -i "${sources[@]}"
    ;;
  *)
    echo "usage: tools/format.sh check|fix" >&2
    exit 2
    ;;
esac
