// Box tests of a flying shot against the level and each enemy kind. The enemy
// tests take the shot's damage from every enemy they hit.
#pragma once

#include "core/game_state.h"

bool StrelaHitWorld(const GameState& g, const StrelaRec& shot);
bool StrelaHitBotA(GameState& g, const StrelaRec& shot);
bool StrelaHitBotB(GameState& g, const StrelaRec& shot);
bool StrelaHitRobot(GameState& g, const StrelaRec& shot);
bool StrelaHitCuciak(GameState& g, const StrelaRec& shot);
bool StrelaHitGolem(GameState& g, const StrelaRec& shot);
