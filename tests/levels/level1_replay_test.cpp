// Level 1 played through by the real program from committed replays (found by
// tools/solver): from the intermission to the exit diamond, shooting the bots on
// the way, at 30 frames a second and, with its own replay, at 60.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/trace_reader.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int status = -1;
    int arrival = -1;     // first frame with LevelNo 2
    bool died = false;    // AlienDead seen during level 1
    int botsDown = 0;     // bots whose life reached 0 during level 1
    float health = 0;     // at the last frame of level 1
};

Outcome Play(const std::string& replay, const std::string& extra, int frames) {
    const fs::path trace = fs::temp_directory_path() / ("velmora_level1_" + replay + ".jsonl");
    fs::remove(trace);
    const std::string cmd = std::string("\"") + VELMORA_BIN + "\" --headless --level 1 --data \"" +
                            VELMORA_DATA_DIR + "\" --input \"" + VELMORA_REPLAYS + "/" + replay +
                            "\" --trace \"" + trace.string() + "\" --frames " + std::to_string(frames) +
                            " " + extra;
    Outcome out;
    const int rc = std::system(cmd.c_str());
    out.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    if (!fs::exists(trace)) return out;
    const std::vector<JsonValue> lines = ReadTrace(trace.string());
    fs::remove(trace);
    bool down[2][7] = {};
    for (const JsonValue& line : lines) {
        if (line.Number("LevelNo") != 1) {
            if (out.arrival < 0 && line.Number("LevelNo") == 2) out.arrival = static_cast<int>(line.Number("frame"));
            continue;
        }
        out.died |= line.Bool("AlienDead");
        out.health = static_cast<float>(line.Number("Health"));
        const char* kinds[2] = {"enemies.BotA", "enemies.BotB"};
        for (int k = 0; k < 2; ++k)
            for (size_t i = 0; i < line.Size(kinds[k]) && i < 7; ++i)
                if (line.Number(std::string(kinds[k]) + "." + std::to_string(i) + ".Zivot") <= 0)
                    down[k][i] = true;
    }
    for (auto& kind : down)
        for (bool d : kind) out.botsDown += d;
    return out;
}

TEST(Level1Replay, ReachesTheExitAliveShootingBots) {
    const Outcome o = Play("level1.replay", "", 1600);
    ASSERT_EQ(o.status, 0);
    EXPECT_GT(o.arrival, 0) << "LevelNo never became 2";
    EXPECT_FALSE(o.died);
    EXPECT_GT(o.health, 0);
    EXPECT_GE(o.botsDown, 1);
}

TEST(Level1Replay, TheSameRouteArrivesAtHalfTheFrameTime) {
    const Outcome o = Play("level1_dt05.replay", "--dt 0.5", 2600);
    ASSERT_EQ(o.status, 0);
    EXPECT_GT(o.arrival, 0) << "LevelNo never became 2";
    EXPECT_FALSE(o.died);
    EXPECT_GE(o.botsDown, 1);
}

}  // namespace
