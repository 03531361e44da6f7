// Start-up, the outer loop (one pass per level played) and the frame loop.
#pragma once

#include <string>

#include "core/game_state.h"

struct StartOptions {
    int level = 0;                    // 1..9: start there, without language screen, intro or menu
    std::string language = "english"; // the language when `level` skips the choice
    // non-zero: setup.txt has already been read (ReadSetup in flow/startup.h), so
    // that a missing file is reported before the window opens; 0: RunGame reads it.
    float mouseDivisor = 0;
};

// Runs the game until the program ends (engine::ProgramExit, or an engine::Error).
void RunGame(GameState& g, const StartOptions& start);

// One pass of the frame loop (exposed for tests and the solver). A frame runs,
// in this fixed order: GameplayUpdate once the level has started, then
// EveryFrame, then the render and ShowFrame.
void FrameStep(GameState& g);

// The gameplay steps of a frame, in the game's order: landing, walking, turning
// and jumping; the six enemy walkers; the alien's animations, damage and death;
// the walking sound, geysers, pick-ups, camera smoothing, platforms and shots.
// The benchmarks time this list, not a copy of it.
void GameplayUpdate(GameState& g);
// The six enemy walkers, in the order GameplayUpdate runs them.
void EnemyWalkers(GameState& g);
// What every frame of a level runs after the gameplay steps, started or not:
// input, the exit prompt, the alien's placement and the Esc key.
void EveryFrame(GameState& g);

// The level set-up's last indices: every kind's count minus 1 (-1 when empty),
// enemies first, then the level objects.
void SetLastIndices(GameState& g);
