// The player's settings and progress files as the program meets them: a run
// with a window and without a replay reads them and keeps the progress; a bad
// line is one warning naming the file and the line, and the file is never
// rewritten; a replay's run reads and writes neither.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/gl/png_io.h"
#include "engine/quote.h"
#include "platform/display.h"
#include "support/fixture_files.h"
#include "support/run_velmora.h"

namespace {

using fixture::CountOf;
using fixture::ReadText;
using fixture::SaveText;

class PlayerFiles : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_DISPLAY(HaveDisplay());
        NoLeakCheckForWindowedChild();
        // The player's folders point into the test's own until it ends: a later
        // test's child left pointing into the removed folder would make it anew
        // (the sound server's client keeps a link under the config folder).
        env_.Set("XDG_CONFIG_HOME", home.Path() + "/config");
        env_.Set("XDG_STATE_HOME", home.Path() + "/state");
    }
    ProgramRun Play(const std::string& args) {
        return RunVelmora("--windowed --no-vsync --dt 1 --data \"" + std::string(VELMORA_DATA_DIR) + "\" " + args);
    }
    std::string settings() const { return home.Path() + "/config/velmora/settings.ini"; }
    std::string progress() const { return home.Path() + "/state/velmora/progress"; }
    fixture::TempFolder home;
    fixture::ScopedEnv env_;  // undone before `home` goes
};

}  // namespace

TEST_F(PlayerFiles, APlayedRunKeepsTheLevelReachedAndWritesNoSettingsUnasked) {
    const ProgramRun run = Play("--level 3 --frames 30");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(ReadText(progress()), "level 3\n");
    EXPECT_FALSE(std::filesystem::exists(settings())) << "no file until the player changes something";
    EXPECT_EQ(CountOf(run.output, "warning"), CountOf(run.output, "no audio device")) << run.output;

    // A lower level later does not lower it.
    ASSERT_EQ(Play("--level 2 --frames 30").status, 0);
    EXPECT_EQ(ReadText(progress()), "level 3\n");
}

TEST_F(PlayerFiles, ABadLineIsOneWarningAndTheFileStaysAsItWas) {
    const std::string text = "[sound]\nmusic_volume = 40\neffects_volume = loud\n[video]\nframe_counter = no\n";
    SaveText(settings(), text);
    SaveText(progress(), "level nine\n");
    const ProgramRun run = Play("--level 2 --frames 30");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(CountOf(run.output, engine::QuotedPath(settings()) + ":3: bad value \"loud\" for effects_volume"), 1u) << run.output;
    EXPECT_NE(run.output.find("kept 100"), std::string::npos) << run.output;
    EXPECT_EQ(CountOf(run.output, engine::QuotedPath(progress()) + ":1:"), 1u) << run.output;
    EXPECT_EQ(ReadText(settings()), text);
    EXPECT_EQ(ReadText(progress()), "level nine\n") << "a file the game cannot read is left to the player";
}

TEST_F(PlayerFiles, TheWindowOpensAtTheSizeTheFileKeepsInItsAspect) {
    const std::string text = "[video]\nwindow_width = 1280\nwindow_height = 720\naspect = wide\n";
    SaveText(settings(), text);
    const std::string shot = home.Path() + "/shot.png";
    const ProgramRun run = Play("--level 1 --frames 31 --screenshot 30:\"" + shot + "\"");
    ASSERT_EQ(run.status, 0) << run.output;
    const engine::Image img = engine::ReadPng(shot);
    EXPECT_EQ(img.width, 1280);
    EXPECT_EQ(img.height, 720);
    // Wide: the level's picture reaches the window's edges, where classic
    // leaves black bars 160 wide (the intermission's rock reaches in there).
    int lit = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < 160; ++x) lit += img.rgba[(static_cast<size_t>(y) * img.width + x) * 4 + 0] > 4;
    EXPECT_GT(lit, 50) << "the left of the window shows the level";
    EXPECT_EQ(ReadText(settings()), text) << "the window was not moved or resized: the file stays";
}

TEST_F(PlayerFiles, AReplaysRunNeitherReadsNorWrites) {
    SaveText(settings(), "[sound]\nmusic_volume = many\n");
    const ProgramRun run =
        Play("--input \"" + std::string(VELMORA_REPLAYS) + "/spine_code_level3.replay\" --frames 80");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("settings.ini"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(progress())) << "the replay reached level 3 but keeps no progress";
}
