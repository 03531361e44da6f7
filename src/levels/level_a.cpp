// Level 1.
#include "levels/levels.h"
void LEVELA(GameState& g) { (void)g; }
