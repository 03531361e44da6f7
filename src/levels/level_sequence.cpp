// The level table, the music, the starting values, the intermission, and the
// closing episode of level 9.
#include "levels/level_sequence.h"

void INTlevel(GameState& g) { (void)g; }
