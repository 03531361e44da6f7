// The per-level textures, effect sounds, materials, shadow mesh and impact sparks.
#pragma once

#include "core/game_state.h"

void TexModMat(GameState& g);
