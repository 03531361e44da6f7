// The progress file as the game writes and reads it back: every level the
// game can reach, the closing flight's 9 included, and nothing outside 1..9.
#include "app/player_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/quote.h"
#include "support/fixture_files.h"

namespace {

TEST(ProgressFile, EveryReachableLevelReadsBackAndNothingElse) {
    const fixture::TempFolder home;
    const std::string path = home.Path() + "/state/velmora/progress";
    for (int16_t level = 0; level <= 10; ++level) {
        std::ostringstream warn;
        ASSERT_TRUE(WriteProgressFile(path, level, warn)) << warn.str();
        bool faults = true;
        const bool reachable = level >= 1 && level <= 9;
        EXPECT_EQ(ReadProgressFile(path, warn, faults), reachable ? level : 0) << "level " << level;
        EXPECT_EQ(faults, !reachable) << "level " << level;
        EXPECT_EQ(warn.str().find(engine::QuotedPath(path) + ":1: not \"level N\"") != std::string::npos,
                  !reachable)
            << warn.str();
    }
}

TEST(ProgressFile, TextsOtherThanOneLevelLineAreRefused) {
    const fixture::TempFolder home;
    const std::string path = home.Path() + "/progress";
    struct Case {
        const char* text;
        int16_t reached;
    } cases[] = {
        {"level 4", 4},  // no line end
        {"level 4\n\n", 4},
        {"", 0},
        {"level\n", 0},
        {"Level 4\n", 0},
        {"level -1\n", 0},
        {"level 4 5\n", 0},
        {"level 4.5\n", 0},
        {"level 99999999999999999999\n", 0},
    };
    for (const Case& c : cases) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
        std::ostringstream warn;
        bool faults = false;
        EXPECT_EQ(ReadProgressFile(path, warn, faults), c.reached) << '"' << c.text << '"';
        EXPECT_EQ(faults, c.reached == 0) << '"' << c.text << '"';
    }
    // No file yet is no level reached, and no fault to keep the file for.
    std::ostringstream warn;
    bool faults = true;
    EXPECT_EQ(ReadProgressFile(home.Path() + "/none", warn, faults), 0);
    EXPECT_FALSE(faults);
    EXPECT_EQ(warn.str(), "");
}

}  // namespace
