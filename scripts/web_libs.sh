#!/usr/bin/env bash
# Builds the libraries the browser build links (zlib, libpng, FreeType,
# HarfBuzz, SDL2, SDL2_ttf) with Emscripten from Debian's own source packages,
# once: the result stays in DIR/prefix and a second run only checks it.
#   scripts/web_libs.sh DIR
# Emscripten's "ports" of these download from the internet; Debian's sources
# come through apt like every other package. apt reads a deb-src list of this
# script's own, made from the machine's apt sources, with lists of its own in
# DIR/apt, so the machine's apt setup is left as it was.
set -euo pipefail
dir="$(mkdir -p "$1" && cd "$1" && pwd)"
prefix="$dir/prefix"
stamp="$prefix/.built"
[ -f "$stamp" ] && exit 0
export NODE_PATH=/usr/share/nodejs
jobs=$(nproc 2>/dev/null || echo 2)

# --- the sources ---------------------------------------------------------------
apt_dir="$dir/apt"
mkdir -p "$apt_dir/lists/partial" "$dir/src"
{
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && sed -n '1,$p' "$f" | sed 's/^Types: *deb$/Types: deb-src/'
    echo
  done
} | awk 'BEGIN{RS=""; ORS="\n\n"} /Types: deb-src/' >"$apt_dir/sources.sources"
if [ -f /etc/apt/sources.list ]; then
  sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >"$apt_dir/sources.list"
else
  : >"$apt_dir/sources.list"
fi
mkdir -p "$apt_dir/parts"
cp "$apt_dir/sources.sources" "$apt_dir/parts/velmora.sources"
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/parts"
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache::srcpkgcache=" -o "Dir::Cache::pkgcache=")
apt-get "${apt_opts[@]}" update -q >"$dir/apt-update.log" 2>&1 || {
  cat "$dir/apt-update.log" >&2; echo "web_libs: apt-get update of the source lists failed" >&2; exit 1; }

fetch() {  # source package name -> prints the unpacked folder, PACKAGE-VERSION
  local pkg="$1" found
  found=$(find "$dir/src" -maxdepth 1 -mindepth 1 -type d -name "$pkg-[0-9]*" | head -1)
  if [ -z "$found" ]; then
    (cd "$dir/src" && apt-get "${apt_opts[@]}" source -q "$pkg" >"$dir/src/$pkg.log" 2>&1) || {
      cat "$dir/src/$pkg.log" >&2; echo "web_libs: apt-get source $pkg failed" >&2; exit 1; }
    found=$(find "$dir/src" -maxdepth 1 -mindepth 1 -type d -name "$pkg-[0-9]*" | head -1)
  fi
  echo "$found"
}

log() { echo "web_libs: $*" >&2; }
run() {  # name, command...: the command's output goes to DIR/NAME.log
  local name="$1"; shift
  if ! "$@" >>"$dir/$name.log" 2>&1; then
    tail -40 "$dir/$name.log" >&2
    log "building $name failed (the whole log: $dir/$name.log)"
    exit 1
  fi
}

flags="-O2"
export CFLAGS="$flags" CXXFLAGS="$flags"
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig" PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
cm=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF)

# zlib: its CMake file wants a file the Debian repack dropped; configure works.
src=$(fetch zlib); log "zlib from $(basename "$src")"
(cd "$src" && run zlib emconfigure ./configure --static --prefix="$prefix" && run zlib emmake make -j "$jobs" install)

src=$(fetch libpng1.6); log "libpng from $(basename "$src")"
run libpng emcmake cmake -S "$src" -B "$dir/b/libpng" "${cm[@]}" -DPNG_SHARED=OFF -DPNG_TESTS=OFF \
  -DPNG_EXECUTABLES=OFF -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" -DM_LIBRARY=
run libpng cmake --build "$dir/b/libpng" -j "$jobs" --target install

src=$(fetch freetype); log "freetype from $(basename "$src")"
run freetype emcmake cmake -S "$src" -B "$dir/b/freetype" "${cm[@]}" -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON -DFT_REQUIRE_PNG=ON \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
  -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include"
run freetype cmake --build "$dir/b/freetype" -j "$jobs" --target install

src=$(fetch harfbuzz); log "harfbuzz from $(basename "$src")"
run harfbuzz emcmake cmake -S "$src" -B "$dir/b/harfbuzz" "${cm[@]}" -DHB_HAVE_FREETYPE=ON \
  -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_SUBSET=OFF \
  -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
run harfbuzz cmake --build "$dir/b/harfbuzz" -j "$jobs" --target install

# SDL2 keeps its Emscripten video, audio and joystick backends.
src=$(fetch libsdl2); log "SDL2 from $(basename "$src")"
run sdl2 emcmake cmake -S "$src" -B "$dir/b/sdl2" "${cm[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON \
  -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
run sdl2 cmake --build "$dir/b/sdl2" -j "$jobs" --target install

src=$(fetch libsdl2-ttf); log "SDL2_ttf from $(basename "$src")"
run sdl2_ttf emcmake cmake -S "$src" -B "$dir/b/sdl2_ttf" "${cm[@]}" -DSDL2TTF_VENDORED=OFF \
  -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_INSTALL=ON \
  -DSDL2_DIR="$prefix/lib/cmake/SDL2" -Dfreetype_DIR="$prefix/lib/cmake/freetype" \
  -Dharfbuzz_DIR="$prefix/lib/cmake/harfbuzz" -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
  -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
run sdl2_ttf cmake --build "$dir/b/sdl2_ttf" -j "$jobs" --target install

touch "$stamp"
log "done: $prefix"
