#!/usr/bin/env bash
# Fails when an #include crosses the layers the build is made of:
#   each game folder includes itself and the folders its row of `allowed`
#     names, nothing above it (flow is the top, core the foundation);
#   content/ (facts the game shares with the asset generator) includes nothing
#     but the standard library and itself, and every game folder may include it;
#   engine/trig.h (the game's own sine and kin) and engine/float_text.h (floats
#     as text and back) are open to every game folder;
#   the game reaches the engine only through its services, never engine/gl,
#     engine/audio or engine/platform.h, and no backend library (SDL, OpenGL,
#     OpenAL, libpng, FreeType, HarfBuzz, fontconfig, X11);
#   app/ and src/main.cpp, the program around the game, include flow, core
#     and the engine (where it picks the backends), no backend library;
#   the engine never includes game or program code, and outside its two
#     backends (engine/gl, engine/audio) reaches no backend library or file;
#   web/ (the Emscripten builds' stand-ins for the backends and their
#     libraries) includes the engine and backend libraries only.
# Both include forms count: <engine/gl/x.h> is the same file as "engine/gl/x.h",
# and "SDL2/SDL.h" the same library as <SDL2/SDL.h>. Includes are written from
# src/, so a path with ./ or ../ (which could climb into any folder) is refused,
# as is an include named by a macro, outside the backends that need one.
#   scripts/check_layers.sh [SRC_DIR]      (default: src/ of this checkout)
# Prints one line per offending include and exits 1 when there is any.
set -euo pipefail
src="${1:-$(cd "$(dirname "$0")/.." && pwd)/src}"
[ -d "$src" ] || { echo "check_layers: no such folder: $src" >&2; exit 2; }
src="${src%/}"

# The folders each game folder may include besides itself and content/.
# "engine" means the engine's services, never its backends.
declare -A allowed=(
  [flow]="space frontend levels player weapons enemies world core engine"
  [space]="frontend world core"
  [frontend]="levels core"
  [levels]="enemies world core"
  [player]="weapons enemies world core engine"
  [weapons]="world core"
  [enemies]="world core"
  [world]="core"
  [core]="engine"
  [app]="flow core engine"
  [web]="engine"
)
project_dirs=" flow space frontend levels player weapons enemies world core content app engine "
backend_lib='^(SDL|SDL2/|GL/|GLES|EGL/|epoxy/|AL/|OpenAL/|png\.h$|pngconf\.h$|libpng|ft2build\.h$|freetype|hb\.h$|hb-|harfbuzz/|fontconfig/|X11/)'
backend_file='^engine/(gl|audio)/|^engine/platform\.h$'
# Engine headers every game folder may take, as it takes the standard library:
# plain arithmetic and text the engine shares (the game's own trigonometry, and
# the one way floats become text and back for the trace, replays and options).
open_to_game=" engine/trig.h engine/float_text.h "

found=0
refuse() {  # file line text rule
  echo "$1:$2: $4: $3"
  found=1
}

# Checks one include; $file is relative to src/, $text is the directive.
check() {
  local file="$1" line="$2" text="$3" path form layer dir target
  dir="${file%/*}"; [ "$dir" = "$file" ] && dir=.
  case "$file" in
    */*) layer="${file%%/*}" ;;
    *) layer=app ;;  # src/main.cpp
  esac
  local backend=0
  [[ "$layer" == engine && ( "$dir" == engine/gl* || "$dir" == engine/audio* ) ]] && backend=1
  [[ "$layer" == web ]] && backend=1

  if [[ "$text" =~ ^[[:space:]]*#[[:space:]]*(include|include_next|import)[[:space:]]*\<([^\>]*)\> ]]; then
    form=angle
    path="${BASH_REMATCH[2]}"
  elif [[ "$text" =~ ^[[:space:]]*#[[:space:]]*(include|include_next|import)[[:space:]]*\"([^\"]*)\" ]]; then
    form=quote
    path="${BASH_REMATCH[2]}"
  else
    [ "$backend" = 1 ] || refuse "$src/$file" "$line" "$text" "an include named by a macro hides what it includes"
    return
  fi

  if [[ "$path" == /* || "$path" == *\\* || "$path" == *//* || "/$path/" == */./* || "/$path/" == */../* ]]; then
    refuse "$src/$file" "$line" "$text" "includes are written from src/, without ./, ../ or a root"
    return
  fi

  if [[ "$path" =~ $backend_lib ]]; then
    if [ "$backend" = 0 ]; then
      case "$layer" in
        engine) refuse "$src/$file" "$line" "$text" "the engine outside engine/gl and engine/audio must not reach a backend" ;;
        app) refuse "$src/$file" "$line" "$text" "the program reaches the backends only through the engine" ;;
        *) refuse "$src/$file" "$line" "$text" "game code must not reach the platform backends" ;;
      esac
    fi
    return
  fi

  # A quoted name without a folder is found beside the including file first.
  target="$path"
  if [[ "$form" == quote && "$path" != */* && -e "$src/$dir/$path" ]]; then
    target="$dir/$path"
  fi
  local top="${target%%/*}"
  [[ "$target" == */* && "$project_dirs" == *" $top "* ]] || top=""

  if [ -z "$top" ]; then
    # The standard library and other system headers; content/ takes no quoted one.
    if [[ "$layer" == content && "$form" == quote ]]; then
      refuse "$src/$file" "$line" "$text" "content must include only the standard library and content/"
    fi
    return
  fi
  [ "$top" = "$layer" ] && { check_within "$file" "$line" "$text" "$target" "$backend"; return; }

  case "$layer" in
    engine)
      refuse "$src/$file" "$line" "$text" "the engine must not include game code" ;;
    content)
      refuse "$src/$file" "$line" "$text" "content must include only the standard library and content/" ;;
    *)
      [ "$top" = content ] && return
      [[ "$open_to_game" == *" $target "* ]] && return
      if [ -z "${allowed[$layer]+set}" ]; then
        refuse "$src/$file" "$line" "$text" "$layer/ has no row in the layer table"
      elif [[ " ${allowed[$layer]} " != *" $top "* ]]; then
        refuse "$src/$file" "$line" "$text" "$layer/ must not include $top/ (it may include ${allowed[$layer]// /, }, content)"
      elif [[ "$top" == engine && "$layer" != app && "$layer" != web && "$target" =~ $backend_file ]]; then
        refuse "$src/$file" "$line" "$text" "game code must not reach the platform backends"
      fi ;;
  esac
}

# Inside the engine, only its backends include backend files.
check_within() {  # file line text target backend
  if [[ "$4" =~ $backend_file && "$5" = 0 ]]; then
    refuse "$src/$1" "$2" "$3" "the engine outside engine/gl and engine/audio must not reach a backend"
  fi
}

# grep gives path:line:text of every include directive.
while IFS=: read -r file line text; do
  check "${file#"$src"/}" "$line" "$text"
done < <(grep -rnE --include='*.cpp' --include='*.h' \
           '^[[:space:]]*#[[:space:]]*(include|include_next|import)' "$src" || true)

if [ "$found" -ne 0 ]; then
  echo "check_layers: forbidden includes found under $src" >&2
  exit 1
fi
