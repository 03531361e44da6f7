// Cuciak: dormant until the alien comes near, then walks its rectangle.
#include "enemies/walkers.h"
void chodzaCuciakov(GameState& g) { (void)g; }
void ColCuciak(GameState& g) { (void)g; }
