#!/usr/bin/env bash
# The game in a browser.
#   tools/web.sh                 installs what is missing, builds the libraries once (cached)
#                                and the page into build/web/
#   tools/web.sh test [--screenshot PNG]
#                                builds, checks under node that the build steps the physics
#                                bits the desktop does (tests/parity), then plays the page in
#                                headless Chromium (tests/web/browser_test.py; picture:
#                                build/web-test.png), with replays to and from the desktop
#                                build (build/default/tumbrelix, built if need be)
#   tools/web.sh serve [--host ADDRESS] [--port N]
#                                serves build/web/ (on 127.0.0.1 unless told otherwise) and
#                                prints the address
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

install_missing() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
  # tcl and dpkg-dev make SQLite's one-file source and unpack the source packages.
  # fontTools cuts the fonts, oggenc compresses the effects, zopfli the pictures and the page.
  install_missing cmake python3 libglm-dev emscripten node-acorn tcl dpkg-dev fonts-dejavu-core \
    python3-fonttools vorbis-tools zopfli
  local prefix
  prefix=$("$root/tools/web/deps.sh" | tail -n 1)
  local jobs=$(($(nproc) < 8 ? $(nproc) : 8))
  # Built for size: the download is what a phone waits for, and a frame's work has room.
  emcmake cmake -S "$root" -B "$root/build/web-build" -G "Unix Makefiles" \
    -DCMAKE_BUILD_TYPE=MinSizeRel -DTUMBRELIX_TESTS=OFF -DTUMBRELIX_BENCH=OFF \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
    -DTUMBRELIX_WEB_OUTPUT="$root/build/web" >/dev/null
  cmake --build "$root/build/web-build" -j"$jobs"
  echo "The page is in $root/build/web/ (tools/web.sh serve)"
}

case "${1:-build}" in
  build) build ;;
  test)
    shift
    build
    node "$root/build/web-build/tests/parity/parity_check.js"
    (cd "$root" && cmake --preset default >/dev/null &&
      cmake --build --preset default -j"$(($(nproc) < 8 ? $(nproc) : 8))" --target tumbrelix)
    install_missing chromium
    exec python3 "$root/tests/web/browser_test.py" "$root/build/web" \
      --desktop "$root/build/default/tumbrelix" --screenshot "$root/build/web-test.png" \
      --http-check "$root/build/web-build/checks" --ogg-check "$root/build/web-build/ogg-check" "$@"
    ;;
  serve)
    shift
    exec python3 "$root/tools/web/serve.py" --folder "$root/build/web" "$@"
    ;;
  *)
    echo "usage: tools/web.sh [build | test [--screenshot PNG] | serve [--host ADDRESS] [--port N]]" >&2
    exit 2
    ;;
esac
