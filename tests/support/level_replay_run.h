// Plays a committed level replay inside the test process on the headless
// engine, calling back once per frame of play in that level (the level has
// started, the game is not paused), so a test can look at the game state and
// the scene as each frame was drawn.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/game_state.h"

struct LevelReplayFile {
    std::string file;  // name inside tests/replays
    int level;
    float dt;
};

// Every committed level replay: levelN.replay at dt 1 and levelN_dt05.replay at 0.5.
std::vector<LevelReplayFile> CommittedLevelReplays();

// The frame of arrival the replay's closing comment names; throws when it has none.
int ArrivalFrame(const LevelReplayFile& r);

// Runs the replay from its intermission to its arrival. `onPlayFrame` sees the
// state after each frame of play that has been shown; returns the number of them.
int PlayLevelReplay(const LevelReplayFile& r, const std::function<void(const GameState&)>& onPlayFrame);
