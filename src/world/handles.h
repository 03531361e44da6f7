// Engine handles of the objects the per-frame steps touch, looked up by name once
// per level so that no frame builds or searches a name.
#pragma once

#include "core/game_state.h"

// Fills g.Handles. Call once the level is built and its sounds registered
// (after TexModMat, StrelaModels and INTlevel), before the frame loop starts;
// sound slots move when sounds are registered again, so call it anew after that.
void CacheLevelHandles(GameState& g);
