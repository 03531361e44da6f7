// The closing space flight: the saucer dodges four asteroids for 850 time units.
#include "space/space_game.h"

void SpaceGame(GameState& g) { (void)g; }
