// setup.txt parsing and reading, and GetFrekv's n + 1 sound indices.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "flow/startup.h"
#include "support/headless_game.h"

namespace fs = std::filesystem;

TEST(SetupTxt, FirstPieceOfTheFirstField) {
    struct Case {
        const char* line;
        bool hasPiece;
        bool numeric;
        float value;
    };
    const Case cases[] = {
        {"100 and more text", true, true, 100},
        {"100,5", true, true, 100},      // the field ends at the comma
        {"1.5e2", true, true, 150},
        {"   250", true, true, 250},     // leading blanks are skipped
        {"\t250", true, true, 250},
        {"250  ", true, true, 250},
        {"abc", true, false, 0},         // a letter first: no number
        {"x100", true, false, 0},
        {"-3.5px", true, true, -3.5f},   // leading numeric part only
        {"+7", true, true, 7},
        {".5", true, true, 0.5f},
        {"12.", true, true, 12},
        {"1.5e", true, true, 1.5f},      // an exponent without digits does not count
        {"2e-1x", true, true, 0.2f},
        {".", true, false, 0},
        {"-", true, false, 0},
        {"\"100 x\",7", true, true, 100},  // a quoted field runs to its closing quote
        {"\" 100\"", true, false, 0},      // a blank inside the quotes: the first piece is empty
        {"\"  100\"", true, false, 0},
        {"\"1,5\"", true, true, 1},        // the comma is inside the field
        {"0", true, true, 0},
        {"", false, false, 0},
        {"    ", false, false, 0},
        {",100", false, false, 0},         // an empty first field gives no piece
        {"\"\"", false, false, 0},
    };
    for (const Case& c : cases) {
        const SetupValue v = ParseSetupLine(c.line);
        EXPECT_EQ(v.hasPiece, c.hasPiece) << "line [" << c.line << "]";
        EXPECT_EQ(v.numeric, c.numeric) << "line [" << c.line << "]";
        EXPECT_FLOAT_EQ(v.value, c.value) << "line [" << c.line << "]";
    }
}

class SetupFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("velmora_setup_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    void Write(const std::string& file, const std::string& text) {
        std::ofstream(dir_ / file, std::ios::binary) << text;
    }
    float Read(std::string* warning = nullptr) {
        std::ostringstream warn;
        const float v = ReadSetup(engine::DataFolder(dir_.string()), warn);
        if (warning) *warning = warn.str();
        return v;
    }
    fs::path dir_;
};

TEST_F(SetupFile, MissingOrEmptyIsAnError) {
    EXPECT_THROW(Read(), engine::Error);
    Write("setup.txt", "");
    EXPECT_THROW(Read(), engine::Error);
    Write("setup.txt", "\n150\n");  // an empty first line yields no piece
    EXPECT_THROW(Read(), engine::Error);
    try {
        Read();
    } catch (const engine::Error& e) {
        EXPECT_NE(std::string(e.what()).find("setup.txt"), std::string::npos) << e.what();
    }
}

TEST_F(SetupFile, OnlyTheFirstLineCounts) {
    struct Case {
        const char* text;
        float divisor;
    };
    for (const Case& c : {Case{"150\n0\n", 150}, Case{"150\r\nabc\r\n", 150}, Case{"\xEF\xBB\xBF" "90", 90},
                          Case{"-120 reversed", -120}, Case{"0.5", 0.5f}, Case{"0.01", 0.01f},
                          Case{"-0.01", -0.01f}}) {
        Write("setup.txt", c.text);
        std::string warning;
        EXPECT_FLOAT_EQ(Read(&warning), c.divisor) << c.text;
        EXPECT_EQ(warning, "") << c.text;
    }
}

TEST_F(SetupFile, FileNameLetterCaseIgnored) {
    Write("SETUP.TXT", "77");
    EXPECT_FLOAT_EQ(Read(), 77);
}

TEST_F(SetupFile, ZeroOrNotANumberFallsBackWithOneWarning) {
    // 1e-45 is a subnormal float and 1e-30 turns by 1e31 radians a pixel.
    for (const char* text : {"0\n", "abc 100\n", "1e999\n", "1e-45\n", "1e-30\n", "-1e-30\n", "0.0099\n"}) {
        Write("setup.txt", text);
        std::string warning;
        EXPECT_FLOAT_EQ(Read(&warning), kDefaultMouseDivisor) << text;
        EXPECT_NE(warning.find("setup.txt"), std::string::npos) << warning;
        EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;
    }
    Write("setup.txt", "abc 100\n");
    std::string warning;
    Read(&warning);
    EXPECT_NE(warning.find("\"abc\""), std::string::npos) << warning;  // says what it found
}

TEST(GetFrekv, VisitsCountPlusOneIndices) {
    GameState g = HeadlessGame();
    g.Sound.LoadSound("a", "\\sounds\\spark1.wav");
    g.Sound.LoadSound("b", "\\sounds\\spark2.wav");
    g.Sound.LoadSound("c", "\\sounds\\menu.wav");
    g.Sound.SelectSound("b");
    g.Sound.RemoveSound();  // slot 1 is now empty; the count stays 3
    g.SoundFreq.fill(-1);
    ASSERT_EQ(g.Sound.GetSoundCount(), 3);
    GetFrekv(g);
    g.Sound.SelectSound("a");
    EXPECT_EQ(g.SoundFreq[0], g.Sound.GetSoundFrequency());
    EXPECT_GT(g.SoundFreq[0], 0);
    EXPECT_EQ(g.SoundFreq[1], 0);  // an index that names no sound
    g.Sound.SelectSound("c");
    EXPECT_EQ(g.SoundFreq[2], g.Sound.GetSoundFrequency());
    EXPECT_EQ(g.SoundFreq[3], 0);   // index n is visited too
    EXPECT_EQ(g.SoundFreq[4], -1);  // but nothing beyond it
}

TEST(GetFrekv, MoreThanFiftySoundsIsAnError) {
    GameState g = HeadlessGame();
    for (int i = 0; i < 50; ++i) g.Sound.LoadSound("s" + std::to_string(i), "\\sounds\\spark1.wav");
    EXPECT_NO_THROW(GetFrekv(g));  // 0 .. 50 fits
    g.Sound.LoadSound("one too many", "\\sounds\\spark1.wav");
    EXPECT_THROW(GetFrekv(g), engine::Error);
}
