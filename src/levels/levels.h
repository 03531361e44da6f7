// Level builders (objects and enemies) and the enemy builders a restart calls.
#pragma once

#include "core/game_state.h"

void LEVELA(GameState& g);

void LEVELANEP(GameState& g);
void LEVELBNEP(GameState& g);
void LEVELCNEP(GameState& g);
void LEVELDNEP(GameState& g);
void LEVELENEP(GameState& g);
void LEVELFNEP(GameState& g);
void LEVELGNEP(GameState& g);
void LEVELHNEP(GameState& g);
