// The whole game played by the real program from committed replays (found by
// velmora-solver --game): from the language screen with no options through the
// intro and the menu, every level in order without dying, the closing flight
// won, and back to the intro with level 1. Once in English from Start, once in
// Slovak from the code of level 5.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/fixture_files.h"

namespace fs = std::filesystem;

namespace {

struct WholeGame {
    const char* file;
    const char* language;  // the folder the language screen chose
    int firstLevel;
    int frames;  // the run's limit, past the return to the intro
};

const WholeGame kGames[] = {
    {"whole_game_english.replay", "english", 1, 17800},
    {"whole_game_slovak_code5.replay", "czech", 5, 11200},
};

// The few fields of a trace line the story needs, read without a full parse
// (a whole game is tens of megabytes of trace).
std::string Field(const std::string& line, const std::string& key) {
    const std::string tag = "\"" + key + "\":";
    const size_t at = line.find(tag);
    if (at == std::string::npos) return "";
    size_t from = at + tag.size(), to = from;
    if (line[from] == '"') {
        to = line.find('"', from + 1);
        return line.substr(from + 1, to - from - 1);
    }
    while (to < line.size() && line[to] != ',' && line[to] != '}') ++to;
    return line.substr(from, to - from);
}

class WholeGames : public ::testing::TestWithParam<WholeGame> {};

TEST_P(WholeGames, EveryLevelInOrderThenTheFlightWonAndBackToTheIntro) {
    const WholeGame& w = GetParam();
    const fixture::TempFolder folder;  // runs of other builds may share the machine
    const fs::path trace = fs::path(folder.Path()) / "trace.jsonl";
    const std::string cmd = std::string("\"") + VELMORA_BIN + "\" --headless --data \"" + VELMORA_DATA_DIR +
                            "\" --input \"" + VELMORA_REPLAYS + "/" + w.file + "\" --trace \"" + trace.string() +
                            "\" --frames " + std::to_string(w.frames);
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << cmd;

    std::vector<int> levels;  // each level number as its intermission shows
    bool died = false, flightWon = false, backAtIntro = false, wrongLanguage = false;
    int levelAfterFlight = -1;
    std::ifstream in(trace);
    std::string line;
    while (std::getline(in, line)) {
        const std::string screen = Field(line, "screen"), picture = Field(line, "ScreenPicture");
        const int level = std::atoi(Field(line, "LevelNo").c_str());
        // Each level begins with its intermission (the exit diamond raises the
        // number already in the old level's last frame of play).
        if (screen == "levelinfo" && (levels.empty() || levels.back() != level)) levels.push_back(level);
        if (screen == "play") {
            died |= Field(line, "AlienDead") == "true";
            wrongLanguage |= Field(line, "LanguageName") != w.language;
        }
        if (picture == "end2") flightWon = true;
        if (flightWon && picture == "..\\\\2" && !backAtIntro) {
            backAtIntro = true;
            levelAfterFlight = level;
        }
    }
    fs::remove(trace);
    std::vector<int> expected;
    for (int n = w.firstLevel; n <= 8; ++n) expected.push_back(n);
    EXPECT_EQ(levels, expected);
    EXPECT_FALSE(died);
    EXPECT_FALSE(wrongLanguage);
    EXPECT_TRUE(flightWon) << "the flight did not end with end2";
    EXPECT_TRUE(backAtIntro);
    EXPECT_EQ(levelAfterFlight, 1);
}

INSTANTIATE_TEST_SUITE_P(Committed, WholeGames, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<WholeGame>& param) {
                             std::string name = param.param.file;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
