// The picture registry, the status bar and the three blocking screen routines.
#include "frontend/screens.h"

void ObrazkyINT(GameState& g) { (void)g; }
void BitMapInt(GameState& g) { (void)g; }
void ShowPicture(GameState& g, float speed, std::string_view name) { (void)g; (void)speed; (void)name; }
void ShowScreen(GameState& g, std::string_view name) { (void)g; (void)name; }
void ShowLevelInfo(GameState& g, std::string_view levelName, std::string_view code) {
    (void)g; (void)levelName; (void)code;
}
