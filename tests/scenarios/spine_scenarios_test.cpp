// The real program run headless with a replay file, read back from its trace:
// the way from the language screen to a level and back to the intro, a level
// code, and the closing flight lost and won.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/run_velmora.h"

namespace {

// The screens in the order they were shown, a run of equal frames as one entry;
// picture screens carry their picture ("picture:..\2").
std::vector<std::string> Screens(const std::vector<JsonValue>& trace, size_t from = 0) {
    std::vector<std::string> out;
    for (size_t i = from; i < trace.size(); ++i) {
        std::string s = trace[i].String("screen");
        if (s == "picture") s += ":" + trace[i].String("ScreenPicture");
        if (out.empty() || out.back() != s) out.push_back(s);
    }
    return out;
}

// The first frame at or after `from` on screen `screen`; trace.size() if none.
size_t First(const std::vector<JsonValue>& trace, const std::string& screen, size_t from = 0) {
    for (size_t i = from; i < trace.size(); ++i)
        if (trace[i].String("screen") == screen) return i;
    return trace.size();
}

std::string Join(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& e : v) s += e + " ";
    return s;
}

}  // namespace

TEST(SpineScenario, FromTheLanguageScreenToLevelOneAndBackToTheIntro) {
    const ProgramRun run = RunTraced(ReplayOption("spine_quit_to_intro.replay") + " --frames 150");
    ASSERT_EQ(run.status, 0);
    const auto& t = run.trace;
    ASSERT_EQ(t.size(), 150u);
    const std::vector<std::string> want = {
        "language", "loading", "picture:..\\2", "picture:story", "ufo", "picture:..\\3", "menu",
        "loading", "levelinfo", "play", "loading", "picture:..\\2"};
    EXPECT_EQ(Screens(t), want) << Join(Screens(t));
    EXPECT_EQ(t[First(t, "menu")].String("LanguageName"), "czech");  // Slovak confirmed at once

    const size_t info = First(t, "levelinfo");
    ASSERT_LT(info, t.size());
    EXPECT_EQ(t[info].Number("LevelNo"), 1);
    EXPECT_EQ(t[info].Number("Health"), 100);
    EXPECT_FALSE(t[info].Bool("LevelStarted"));
    const size_t play = First(t, "play");
    ASSERT_LT(play, t.size());
    EXPECT_TRUE(t[play].Bool("LevelStarted"));
    EXPECT_GE(play - info, 51u);  // Space is ignored for 50 time units

    // Esc raises the prompt; Y ends the level in the frame it is read
    size_t prompt = play, quit = play;
    while (prompt < t.size() && !t[prompt].Bool("ExitPrompt")) ++prompt;
    while (quit < t.size() && t[quit].Bool("InLevel")) ++quit;
    ASSERT_LT(prompt, quit);
    ASSERT_LT(quit, t.size());
    EXPECT_EQ(t[quit].String("screen"), "play");
    EXPECT_TRUE(t[quit].Bool("ShowIntro"));
    EXPECT_FALSE(t[quit].Bool("ExitPrompt"));
    const JsonValue& last = t.back();
    EXPECT_EQ(last.String("ScreenPicture"), "..\\2");
    EXPECT_EQ(last.Number("LevelNo"), 1);
    EXPECT_FALSE(last.Bool("LevelStarted"));
}

TEST(SpineScenario, CodeJUCStartsAtLevelThree) {
    const ProgramRun run = RunTraced(ReplayOption("spine_code_level3.replay") + " --frames 80");
    ASSERT_EQ(run.status, 0);
    const auto& t = run.trace;
    const std::vector<std::string> screens = Screens(t);
    const std::vector<std::string> want = {"language", "loading", "picture:..\\2", "picture:story", "ufo",
                                           "picture:..\\3", "menu", "code", "loading", "levelinfo"};
    EXPECT_EQ(screens, want) << Join(screens);
    const size_t info = First(t, "levelinfo");
    ASSERT_LT(info, t.size());
    EXPECT_EQ(t[info].Number("LevelNo"), 3);
    EXPECT_EQ(t[info].Number("SlowMo"), 20);
}

TEST(SpineScenario, FlightWithoutAKeyIsLostAndTheIntroComesBack) {
    const ProgramRun run = RunTraced("--level 9 --frames 700");
    ASSERT_EQ(run.status, 0);
    const auto& t = run.trace;
    const std::vector<std::string> screens = Screens(t);
    // the start-up and the level's loading screens come one after the other
    const std::vector<std::string> want = {"loading", "picture:end1", "space", "picture:nev", "loading",
                                           "picture:..\\2"};
    ASSERT_GE(screens.size(), want.size()) << Join(screens);
    EXPECT_EQ(std::vector<std::string>(screens.begin(), screens.begin() + 6), want) << Join(screens);

    const size_t space = First(t, "space");
    ASSERT_LT(space, t.size());
    size_t end = space;
    while (end + 1 < t.size() && t[end + 1].String("screen") == "space") ++end;
    for (size_t i = space; i <= end; ++i) ASSERT_TRUE(t[i].Has("space")) << "frame " << i;
    EXPECT_FALSE(t[end + 1].Has("space"));  // only while the flight runs
    const JsonValue& over = t[end];
    EXPECT_TRUE(over.Bool("space.ShipHit"));
    EXPECT_FALSE(over.Bool("space.FlightWon"));
    EXPECT_FALSE(over.Bool("space.running"));
    EXPECT_EQ(over.Number("space.ShipX"), 0);
    EXPECT_GT(over.Number("space.FlightTime"), over.Number("space.HitTime") + 30);
    EXPECT_LT(over.Number("space.FlightTime"), 850);

    const size_t intro = First(t, "loading", end);
    ASSERT_LT(intro + 1, t.size());
    EXPECT_EQ(t[intro + 1].Number("LevelNo"), 1);
    EXPECT_EQ(t[intro + 1].String("ScreenPicture"), "..\\2");
    EXPECT_TRUE(t[intro + 1].Bool("ShowIntro"));
}

TEST(SpineScenario, FlightWovenThroughAGapIsWonWithEnd2) {
    const ProgramRun run = RunTraced("--level 9 " + ReplayOption("spine_flight_won.replay") + " --frames 1300");
    ASSERT_EQ(run.status, 0);
    const auto& t = run.trace;
    const size_t space = First(t, "space");
    ASSERT_EQ(space, 200u);  // the replay's key frames count on it
    size_t end = space;
    while (end + 1 < t.size() && t[end + 1].String("screen") == "space") ++end;
    // an arrow is held in every frame of the flight: the drift moves by 4.5 each
    // frame, swings both ways many times, and the saucer stays between the lanes
    // at -75 and 0 (safe while 28 or more away from both)
    int turns = 0;
    double before = 0;
    for (size_t i = space; i <= end; ++i) {
        const double drift = t[i].Number("space.ShipDrift");
        const double x = t[i].Number("space.ShipX");
        ASSERT_EQ(std::abs(drift - before), 4.5) << "frame " << i;
        if (i > space + 30) {
            ASSERT_LE(x, -28) << "frame " << i;
            ASSERT_GE(x, -47) << "frame " << i;
        }
        if ((drift > 0) != (before > 0)) ++turns;
        before = drift;
    }
    EXPECT_GT(turns, 50);
    const JsonValue& over = t[end];
    EXPECT_TRUE(over.Bool("space.FlightWon"));
    EXPECT_FALSE(over.Bool("space.ShipHit"));
    EXPECT_GT(over.Number("space.FlightTime"), 850);
    EXPECT_EQ(end - space + 1, 851u);  // the flight's frame in which FlightTime passes 850
    ASSERT_LT(end + 1, t.size());
    EXPECT_EQ(t[end + 1].String("ScreenPicture"), "end2");
    const std::vector<std::string> screens = Screens(t, end + 1);
    ASSERT_GE(screens.size(), 3u) << Join(screens);
    EXPECT_EQ(screens[0], "picture:end2");
    EXPECT_EQ(screens[1], "loading");
    EXPECT_EQ(screens[2], "picture:..\\2");
}

TEST(SpineScenario, TheOptionsScreenKeepsItsKeysFromTheMenuUnder) {
    // With the options open the Enter at frame 76 would start the game, were the
    // menu to see it; after Esc the menu's Down moves the cursor to Code.
    const ProgramRun run = RunTraced(ReplayOption("spine_options.replay") + " --frames 112");
    ASSERT_EQ(run.status, 0) << run.output;
    const auto& t = run.trace;
    ASSERT_EQ(t.size(), 112u);
    const size_t menu = First(t, "menu");
    ASSERT_LT(menu, 30u);
    for (size_t i = menu; i < t.size(); ++i) ASSERT_EQ(t[i].String("screen"), "menu") << "frame " << i;
    EXPECT_EQ(t.back().Number("LevelNo"), t[menu].Number("LevelNo"));
}
