// Leaving a running level: the exit prompt, the restart in place, and the
// tear-down after every frame loop.
#include "core/reset.h"

void ExitToMenu(GameState& g) { (void)g; }
void ResetGame(GameState& g) { (void)g; }
void ResetAll(GameState& g) { (void)g; }
void ClearEnemy(Enemy& rec) { rec = Enemy{}; }
