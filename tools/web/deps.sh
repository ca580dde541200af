#!/usr/bin/env bash
# Builds the game's libraries for the browser from Debian's source packages, once: the result
# lives in a cache folder keyed by the source versions, the compiler and this script, and later
# builds reuse it. Prints the folder (the install prefix) as its last line.
# Emscripten's own ports fetch code at build time, so none of them is used.
set -euo pipefail
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
# Built once per version: a compiler cache only costs here.
unset CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER
jobs=${TUMBRELIX_JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}

# Box2D is not among them: the game builds its own copy (third_party/box2d) with the desktop's.
packages=(libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype libogg libvorbis sqlite3 fmtlib
  spdlog nlohmann-json3)

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# Source entries mirroring the machine's own binary entries, so that apt-get source works.
enable_sources() {
  apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:' && return
  local list=/etc/apt/sources.list.d/tumbrelix-src.sources
  local legacy=/etc/apt/sources.list.d/tumbrelix-src.list
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | $sudo tee "$list" >/dev/null
  fi
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | $sudo tee "$legacy" >/dev/null
  fi
  $sudo apt-get update -qq
}

source_version() {
  apt-cache showsrc --only-source "$1" | awk '/^Version:/ {print $2}' | sort -V | tail -n 1
}

enable_sources
key_text=$(
  for package in "${packages[@]}"; do echo "$package $(source_version "$package")"; done
  emcc --version | head -n 1
  sha256sum "$0" | cut -d' ' -f1
)
key=$(echo "$key_text" | sha256sum | cut -c1-16)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tumbrelix-web
prefix=$cache/$key
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work=$cache/work-$key
# Builds for other versions are of no further use.
mkdir -p "$cache"
find "$cache" -mindepth 1 -maxdepth 1 -exec rm -rf {} +
mkdir -p "$work" "$prefix"
cd "$work"
echo "Building the browser libraries into $prefix" >&2
for package in "${packages[@]}"; do
  apt-get source -qq "$package=$(source_version "$package")" >/dev/null 2>&1 ||
    { echo "web deps: apt-get source $package failed" >&2; exit 1; }
done

flags="-O2 -fexceptions"
cmake_build() { # source-folder, then options
  local source=$1
  shift
  emcmake cmake -S "$source" -B "$source/web-build" -G "Unix Makefiles" --no-warn-unused-cli \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
  cmake --build "$source/web-build" -j"$jobs" >/dev/null
  cmake --install "$source/web-build" >/dev/null
}

# SQLite's one-file form is made by its own host build (with tclsh), then compiled alone.
# The page is the file's only user: exclusive locking keeps the write-ahead log's index in
# memory, where a browser has no shared memory to map.
sqlite_build() {
  local source=$1
  (cd "$source" && ./configure -q >/dev/null && make -s sqlite3.c >/dev/null)
  emcc $flags -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_LOCKING_MODE=1 \
    -c "$source/sqlite3.c" \
    -o "$source/sqlite3.o"
  mkdir -p "$prefix/include" "$prefix/lib"
  emar rcs "$prefix/lib/libsqlite3.a" "$source/sqlite3.o"
  cp "$source/sqlite3.h" "$source/sqlite3ext.h" "$prefix/include/"
}

step() { echo "  $1" >&2; }
folder() { find . -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1; }

step SDL2
cmake_build "$(folder libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
step FreeType
cmake_build "$(folder freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
step SDL2_ttf
cmake_build "$(folder libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_SAMPLES=OFF
step SDL2_image
cmake_build "$(folder libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_PNG=ON
# The engine decodes Ogg itself, bounded while it decodes, as on the desktop.
step Ogg
# Emscripten's stand-in for CMake's type sizes reads garbage: the sizes are wasm32's.
cmake_build "$(folder libogg)" -DBUILD_TESTING=OFF -DINSTALL_DOCS=OFF -DINT16_SIZE=2 -DUINT16_SIZE=2 \
  -DINT32_SIZE=4 -DUINT32_SIZE=4 -DINT64_SIZE=8
step Vorbis
cmake_build "$(folder libvorbis)" -DBUILD_TESTING=OFF
step SDL2_mixer
cmake_build "$(folder libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_CMD=OFF
step fmt
cmake_build "$(folder fmtlib)" -DFMT_DOC=OFF -DFMT_TEST=OFF
step spdlog
cmake_build "$(folder spdlog)" -DSPDLOG_FMT_EXTERNAL=ON -DSPDLOG_BUILD_EXAMPLE=OFF \
  -DSPDLOG_BUILD_TESTS=OFF -DSPDLOG_BUILD_BENCH=OFF
step "JSON for Modern C++"
cmake_build "$(folder nlohmann-json3)" -DJSON_BuildTests=OFF
step SQLite
sqlite_build "$(folder sqlite3)"

rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
