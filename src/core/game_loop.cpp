// Start-up, the outer loop (one pass per level played) and the frame loop.
#include "core/game_loop.h"

void FrameStep(GameState& g) { (void)g; }

void RunGame(GameState& g, const StartOptions& start) {
    (void)g;
    (void)start;
}
