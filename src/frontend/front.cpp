// Language choice, intro and main menu.
#include "frontend/front.h"

void Language(GameState& g) { (void)g; }
void MenuIntro(GameState& g) { (void)g; }
void IntroUFo(GameState& g) { (void)g; }
void MenuGame(GameState& g) { (void)g; }
