// Start-up, the outer loop (one pass per level played) and the frame loop.
#pragma once

#include <string>

#include "core/game_state.h"

struct StartOptions {
    int level = 0;                    // 1..9: start there, without language screen, intro or menu
    std::string language = "english"; // the language when `level` skips the choice
    // non-zero: setup.txt has already been read (ReadSetup in core/startup.h), so
    // that a missing file is reported before the window opens; 0: RunGame reads it.
    float mouseDivisor = 0;
};

// Runs the game until the program ends (engine::ProgramExit, or an engine::Error).
void RunGame(GameState& g, const StartOptions& start);

// One pass of the frame loop, in the game's fixed order (exposed for tests and
// the solver).
void FrameStep(GameState& g);

// The level set-up's last indices: every kind's count minus 1 (-1 when empty),
// enemies first, then the level objects.
void SetLastIndices(GameState& g);
