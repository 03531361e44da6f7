// Leaving a running level: the exit prompt, the restart in place, and the
// tear-down after every frame loop.
#pragma once

#include "core/game_state.h"

void ExitToMenu(GameState& g);  // every frame: shows the prompt and reads Y/A, N, R
void ResetGame(GameState& g);   // restart the level: alien to the start, enemies anew
void ResetAll(GameState& g);    // after every frame loop: clear what the level created
void ClearEnemy(Enemy& rec);    // every field to 0 / false
