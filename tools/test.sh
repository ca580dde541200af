#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# Usage: tools/test.sh [PRESET]   (default, sanitize, or ci and ci-sanitize with warnings as
#        errors; default: default)
#        tools/test.sh web        the browser build and its test in headless Chromium
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-default}
if [ "$preset" = web ]; then exec "$root/tools/web.sh" test; fi
"$root/tools/install-deps.sh"
cd "$root"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
ctest --preset "$preset" -j"$(nproc)" --timeout 600
