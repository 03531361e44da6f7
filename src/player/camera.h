// The chase camera and the fall-out-of-world check.
#pragma once

#include "core/game_state.h"

void CamPos(GameState& g);
bool CamBlocked(const GameState& g, Vec3 P);
void OPXprocedure(GameState& g);
