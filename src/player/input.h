// Keyboard and mouse each frame, walking forward and back, turning.
#pragma once

#include "core/game_state.h"

void KeyDo(GameState& g);
void Nahor(GameState& g);    // forward
void Nadol(GameState& g);    // backward
void Doprava(GameState& g);  // turn right
void Dolava(GameState& g);   // turn left
