// The levels played through by the real program from committed replays (found
// by tools/solver): each from its intermission to its exit diamond, at 30 and
// at 60 frames a second, without dying, shooting the enemies in the way.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/fixture_files.h"
#include "support/trace_reader.h"

namespace fs = std::filesystem;

namespace {

struct LevelReplay {
    const char* file;
    int level;
    const char* dt;
    int frames;    // the run's limit, well past the arrival
    int minDown;   // enemies that must be shot on the way
};

const LevelReplay kReplays[] = {
    {"level1.replay", 1, "1", 1600, 1},
    {"level1_dt05.replay", 1, "0.5", 2600, 1},
    {"level2.replay", 2, "1", 2400, 6},
    {"level2_dt05.replay", 2, "0.5", 4000, 6},
    {"level3.replay", 3, "1", 2200, 5},
    {"level3_dt05.replay", 3, "0.5", 3700, 5},
    {"level4.replay", 4, "1", 2100, 5},
    {"level4_dt05.replay", 4, "0.5", 3300, 5},
    {"level5.replay", 5, "1", 2400, 5},
    {"level5_dt05.replay", 5, "0.5", 4000, 5},
    {"level6.replay", 6, "1", 3200, 7},
    {"level6_dt05.replay", 6, "0.5", 5600, 7},
    {"level7.replay", 7, "1", 2800, 6},
    {"level7_dt05.replay", 7, "0.5", 5000, 6},
    {"level8.replay", 8, "1", 3200, 8},
    {"level8_dt05.replay", 8, "0.5", 5600, 8},
};

struct Outcome {
    int status = -1;
    int arrival = -1;   // first frame of the next level
    bool died = false;  // AlienDead seen during the level
    int down = 0;       // enemies whose life reached 0 during the level
    float health = 0;   // at the last frame of the level
};

Outcome Play(const LevelReplay& r) {
    // A folder of the run's own: runs of other builds may share the machine.
    const fixture::TempFolder folder;
    const fs::path trace = fs::path(folder.Path()) / "trace.jsonl";
    const std::string cmd = std::string("\"") + VELMORA_BIN + "\" --headless --level " + std::to_string(r.level) +
                            " --dt " + r.dt + " --data \"" + VELMORA_DATA_DIR + "\" --input \"" + VELMORA_REPLAYS +
                            "/" + r.file + "\" --trace \"" + trace.string() + "\" --frames " +
                            std::to_string(r.frames);
    Outcome out;
    const int rc = std::system(cmd.c_str());
    out.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    if (!fs::exists(trace)) return out;
    const std::vector<JsonValue> lines = ReadTrace(trace.string());
    fs::remove(trace);
    const char* kinds[] = {"enemies.BotA", "enemies.BotB", "enemies.Cuciak", "enemies.Golem", "enemies.Robot"};
    bool down[5][7] = {};
    for (const JsonValue& line : lines) {
        if (line.Number("LevelNo") != r.level) {
            if (out.arrival < 0 && line.Number("LevelNo") == r.level + 1)
                out.arrival = static_cast<int>(line.Number("frame"));
            continue;
        }
        out.died |= line.Bool("AlienDead");
        out.health = static_cast<float>(line.Number("Health"));
        for (int k = 0; k < 5; ++k)
            for (size_t i = 0; i < line.Size(kinds[k]) && i < 7; ++i)
                if (line.Number(std::string(kinds[k]) + "." + std::to_string(i) + ".Zivot") <= 0) down[k][i] = true;
    }
    for (auto& kind : down)
        for (bool d : kind) out.down += d;
    return out;
}

class LevelReplays : public ::testing::TestWithParam<LevelReplay> {};

TEST_P(LevelReplays, ReachTheExitAliveShootingTheEnemiesInTheWay) {
    const LevelReplay& r = GetParam();
    const Outcome o = Play(r);
    ASSERT_EQ(o.status, 0);
    EXPECT_GT(o.arrival, 0) << "LevelNo never became " << r.level + 1;
    EXPECT_FALSE(o.died);
    EXPECT_GT(o.health, 0);
    EXPECT_GE(o.down, r.minDown);
}

INSTANTIATE_TEST_SUITE_P(Committed, LevelReplays, ::testing::ValuesIn(kReplays),
                         [](const ::testing::TestParamInfo<LevelReplay>& param) {
                             std::string name = param.param.file;
                             name = name.substr(0, name.find('.'));
                             return name;
                         });

}  // namespace
