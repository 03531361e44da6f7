// Leaving a running level: the exit prompt, the restart in place, and the
// tear-down after every frame loop.
#pragma once

#include "core/game_state.h"

void ExitToMenu(GameState& g);  // every frame: shows the prompt and reads Y/A, N, R
void ResetGame(GameState& g);   // restart the level: alien to the start, enemies anew
void ResetAll(GameState& g);    // after every frame loop: clear what the level created
void ClearEnemy(Enemy& rec);    // every field to 0 / false

// What the start of a level, a restart and the tear-down after the frame loop
// all write of the alien: where it stands (AlienX 0, AlienY its height), its
// health and its gun's interval, and the hit flash ready at full red for the
// next hit.
struct AlienStart {
    float height;
    float health;
    float shotInterval;
};
inline constexpr AlienStart kAlienAtStart{3, 100, 20};  // a level (re)starts
inline constexpr AlienStart kAlienTornDown{0, 0, 0};    // the level is gone
void SetAlienStart(GameState& g, const AlienStart& start);
