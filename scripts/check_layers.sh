#!/usr/bin/env bash
# Fails when an #include crosses the layers the build is made of:
#   the game (core player weapons world levels enemies frontend space) reaches
#     the engine only through its services: no SDL, OpenGL, OpenAL, libpng,
#     FreeType, HarfBuzz or fontconfig, nothing of engine/gl, engine/audio or
#     engine/platform.h, and nothing of the program around it (app/);
#   the engine never includes game or program code;
#   the engine outside its two backends (engine/gl, engine/audio) reaches no
#     backend library and no backend file either;
#   content/ (facts the game shares with the asset generator) includes nothing
#     but the standard library and itself, so both sides can include it.
#   scripts/check_layers.sh [SRC_DIR]      (default: src/ of this checkout)
# Prints one line per offending include and exits 1 when there is any.
set -euo pipefail
src="${1:-$(cd "$(dirname "$0")/.." && pwd)/src}"
[ -d "$src" ] || { echo "check_layers: no such folder: $src" >&2; exit 2; }

game_dirs="core player weapons world levels enemies frontend space"
backend_libs='<(SDL|SDL2/|GL/|epoxy/|AL/|png\.h|ft2build\.h|freetype/|hb\.h|hb-|harfbuzz/|fontconfig/)'
backend_files='"engine/(gl|audio)/|"engine/platform\.h"'
game_files="\"($(echo "$game_dirs" | tr ' ' '|')|app)/"

found=0
# Lists every include of the C++ files under $1 that matches the pattern $2.
# grep gives path:line:text; $3 says which rule the include breaks, and
# files matching the pattern $4 are let through.
forbid() {
  local dir="$1" pattern="$2" rule="$3" exclude="${4:-}"
  [ -d "$dir" ] || return 0
  local hits
  hits=$(grep -rnE --include='*.cpp' --include='*.h' "^[[:space:]]*#[[:space:]]*include[[:space:]]*($pattern)" "$dir" \
         | { if [ -n "$exclude" ]; then grep -vE "^$exclude" || true; else cat; fi; }) || true
  if [ -n "$hits" ]; then
    while IFS=: read -r file line text; do
      echo "$file:$line: $rule: $(echo "$text" | sed 's/^[[:space:]]*//')"
    done <<<"$hits"
    found=1
  fi
}

for d in $game_dirs; do
  forbid "$src/$d" "$backend_libs|$backend_files" "game code must not reach the platform backends"
  forbid "$src/$d" '"app/' "game code must not include the program around it"
done
forbid "$src/engine" "$game_files" "the engine must not include game code"
forbid "$src/engine" "$backend_libs|$backend_files" "the engine outside engine/gl and engine/audio must not reach a backend" \
  "$src/engine/(gl|audio)/"

forbid "$src/content" '"' "content must include only the standard library and content/" "$src/content/[^:]*:[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*\"content/"

if [ "$found" -ne 0 ]; then
  echo "check_layers: forbidden includes found under $src" >&2
  exit 1
fi
