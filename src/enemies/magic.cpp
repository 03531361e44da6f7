// Magic: a floating brain under a spinning sphere; it never dies.
#include "enemies/walkers.h"
void ChodzaMagicov(GameState& g) { (void)g; }
void ColMagic(GameState& g) { (void)g; }
