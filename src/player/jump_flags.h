// Whether the alien is in any of the three jump phases: the "no jump" that
// walking, animation and slow motion keep asking about.
#pragma once

#include "core/game_state.h"

inline bool AnyJump(const GameState& g) { return g.JumpUp || g.JumpDown || g.Falling; }
