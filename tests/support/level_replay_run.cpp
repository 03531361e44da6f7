/*
 * A replay is played through RunGame with a headless engine, a fixed time step and input taken
 * from the replay file. The arrival comment in that file sets the frame limit, and a frame
 * listener counts the frames of play.
 */
#include "support/level_replay_run.h"

#include <fstream>
#include <regex>
#include <stdexcept>

#include "engine/headless/headless.h"
#include "flow/game_loop.h"

namespace {

std::string PathOf(const LevelReplayFile& r) { return std::string(VELMORA_REPLAYS) + "/" + r.file; }

}  // namespace

std::vector<LevelReplayFile> CommittedLevelReplays() {
    std::vector<LevelReplayFile> out;
    for (int level = 1; level <= 8; ++level) {
        out.push_back({"level" + std::to_string(level) + ".replay", level, 1.0f});
        out.push_back({"level" + std::to_string(level) + "_dt05.replay", level, 0.5f});
    }
    return out;
}

int ArrivalFrame(const LevelReplayFile& r) {
    std::ifstream in(PathOf(r));
    if (!in) throw std::runtime_error("cannot read " + PathOf(r));
    const std::regex arrival("^# arrival at frame ([0-9]+)");
    int frame = -1;
    std::smatch m;
    // Reads on to the end of the file, so the last matching line wins; -1 means none matched.
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, m, arrival)) frame = std::stoi(m[1]);
    if (frame < 0) throw std::runtime_error(r.file + " names no arrival frame");
    return frame;
}

int PlayLevelReplay(const LevelReplayFile& r, const std::function<void(const GameState&)>& onPlayFrame) {
    engine::EngineOptions options;
    options.dataFolder = VELMORA_DATA_DIR;
    options.headless = true;
    options.fixedDt = r.dt;
    options.inputFile = PathOf(r);
    options.maxFrames = ArrivalFrame(r) + 1;
    GameState g(engine::MakeHeadlessContext(options));
    int frames = 0;
    // Must be in place before RunGame starts, or the first frames would go uncounted.
    g.ctx->SetFrameListener([&](int64_t) {
        if (g.LevelNo != r.level || !g.InLevel || !g.LevelStarted || g.Control.Paused()) return;
        ++frames;
        onPlayFrame(g);
    });
    StartOptions start;
    start.level = r.level;
    // ProgramExit is taken as an ordinary end of the run, so the count is still returned; other
    // exceptions reach the caller.
    try {
        RunGame(g, start);
    } catch (const engine::ProgramExit&) {}
    return frames;
}
