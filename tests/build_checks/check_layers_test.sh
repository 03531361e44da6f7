#!/usr/bin/env bash
# The layer check against one-file trees: each case puts a single include into
# a fresh tree and says whether the check must refuse it.
#   tests/build_checks/check_layers_test.sh CHECKER
set -euo pipefail
checker="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failures=0
# file under src/ | the include line | 1 when the check must fail
cases=(
  'core/a.cpp|#include <SDL.h>|1'
  'player/a.h|#include <SDL2/SDL_keyboard.h>|1'
  'world/a.cpp|#include <epoxy/gl.h>|1'
  'enemies/a.cpp|#include <AL/al.h>|1'
  'frontend/a.cpp|  #  include "engine/gl/gl_window.h"|1'
  'space/a.cpp|#include "engine/audio/openal_device.h"|1'
  'levels/a.cpp|#include "engine/platform.h"|1'
  'weapons/a.cpp|#include "app/options.h"|1'
  'engine/a.cpp|#include "core/game_state.h"|1'
  'engine/formats/a.cpp|#include "world/placement.h"|1'
  'engine/headless/a.cpp|#include <SDL.h>|1'
  'engine/replay/a.cpp|#include "engine/gl/keymap.h"|1'
  'engine/gl/a.cpp|#include "levels/levels.h"|1'
  'core/a.cpp|#include "engine/services.h"|0'
  'core/a.cpp|#include "enemies/walkers.h"|1'
  'core/a.cpp|// #include <SDL.h> is only mentioned here|0'
  'engine/gl/a.cpp|#include <SDL.h>|0'
  'engine/audio/a.cpp|#include <AL/alc.h>|0'
  'engine/gl/a.cpp|#include "engine/headless/headless.h"|0'
  'app/a.cpp|#include "engine/platform.h"|0'
  'content/a.h|#include "core/game_state.h"|1'
  'content/a.h|#include "engine/types.h"|1'
  'content/a.h|#include <string_view>|0'
  'content/a.h|#include "content/alien_frames.h"|0'
  # A backend is the same library whichever form names it.
  'core/a.cpp|#include "SDL2/SDL.h"|1'
  'player/a.cpp|#include "SDL.h"|1'
  'world/a.cpp|#include "epoxy/gl.h"|1'
  'enemies/a.cpp|#include "AL/al.h"|1'
  'levels/a.cpp|#include "GL/gl.h"|1'
  'frontend/a.cpp|#include "png.h"|1'
  'frontend/a.cpp|#include <ft2build.h>|1'
  'frontend/a.cpp|#include "freetype/freetype.h"|1'
  'space/a.cpp|#include <hb-ft.h>|1'
  'space/a.cpp|#include "harfbuzz/hb.h"|1'
  'flow/a.cpp|#include "fontconfig/fontconfig.h"|1'
  'app/a.cpp|#include <SDL.h>|1'
  'main.cpp|#include "epoxy/gl.h"|1'
  'engine/a.cpp|#include "AL/alc.h"|1'
  # So is a project file, and a relative path may climb anywhere.
  'world/a.cpp|#include <engine/gl/gl_renderer.h>|1'
  'world/a.cpp|#include "../engine/gl/gl_renderer.h"|1'
  'world/a.cpp|#include "./placement.h"|1'
  'world/a.cpp|#include "core/../engine/audio/openal_device.h"|1'
  'world/a.cpp|#include "/usr/include/SDL2/SDL.h"|1'
  'engine/a.cpp|#include "../core/game_state.h"|1'
  'player/a.cpp|#include SOME_HEADER|1'
  'engine/gl/a.cpp|#include FT_FREETYPE_H|0'
  # The game folders include one way: down the table, never up or across.
  'world/a.cpp|#include "frontend/hud.h"|1'
  'world/a.cpp|#include <frontend/hud.h>|1'
  'core/a.cpp|#include "world/assets.h"|1'
  'core/a.cpp|#include "flow/game_loop.h"|1'
  'levels/a.cpp|#include "frontend/screens.h"|1'
  'weapons/a.cpp|#include "enemies/walkers.h"|1'
  'enemies/a.cpp|#include "player/jump.h"|1'
  'frontend/a.cpp|#include "space/space_game.h"|1'
  'space/a.cpp|#include "flow/reset.h"|1'
  'player/a.cpp|#include "levels/levels.h"|1'
  'world/a.cpp|#include "engine/types.h"|1'
  'world/a.cpp|#include "engine/trig.h"|0'
  'enemies/a.cpp|#include "engine/float_text.h"|0'
  'core/a.cpp|#include "content/asset_files.h"|0'
  'app/a.cpp|#include "levels/levels.h"|1'
  'newdir/a.cpp|#include "core/game_state.h"|1'
  'flow/a.cpp|#include "space/space_game.h"|0'
  'space/a.cpp|#include "frontend/screens.h"|0'
  'frontend/a.cpp|#include "levels/level_table.h"|0'
  'levels/a.cpp|#include "enemies/walkers.h"|0'
  'player/a.cpp|#include "weapons/shots.h"|0'
  'player/a.cpp|#include "engine/scancodes.h"|0'
  'weapons/a.cpp|#include "world/collision.h"|0'
  'world/a.cpp|#include "core/game_state.h"|0'
  'world/a.cpp|#include "content/asset_files.h"|0'
  'world/a.cpp|#include "world/placement.h"|0'
  'app/a.cpp|#include "flow/game_loop.h"|0'
  'main.cpp|#include "engine/platform.h"|0'
  'main.cpp|#include "app/options.h"|0'
)
for c in "${cases[@]}"; do
  IFS='|' read -r file text refuse <<<"$c"
  tree="$work/tree"
  rm -rf "$tree"
  mkdir -p "$tree/$(dirname "$file")"
  printf '%s\n' "$text" >"$tree/$file"
  status=0
  out=$("$checker" "$tree" 2>&1) || status=$?
  if [ "$refuse" = 1 ]; then
    if [ "$status" -ne 1 ] || ! grep -q "$tree/$file:1:" <<<"$out"; then
      echo "FAIL: $file with '$text' was not refused by name (status $status): $out"
      failures=$((failures + 1))
    fi
  elif [ "$status" -ne 0 ]; then
    echo "FAIL: $file with '$text' was refused: $out"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || exit 1
echo "all ${#cases[@]} cases behave"
