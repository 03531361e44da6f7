// Every timed front-end step lasts the same time at any frame duration: run
// each one at 0.5, 1 and 2 time units per frame and compare the time it took
// (frames x duration) with the run at 1. Each timed phase of a step ends in
// the first frame past its limit, so a phase may take up to one frame more;
// a step of n phases (the banner's rise and fall) is allowed n frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "frontend/front.h"
#include "frontend/menu.h"
#include "frontend/screens.h"
#include "space/space_game.h"
#include "support/headless_game.h"

using namespace engine::key;

namespace {

struct TimedStep {
    const char* what;
    int phases;
    // Runs the step on a fresh game and returns the frames it showed.
    std::function<int(GameState&)> run;
};

int CountFrames(GameState& g, const std::function<void()>& step) {
    int frames = 0;
    g.ctx->SetFrameListener([&](int) { ++frames; });
    step();
    g.ctx->SetFrameListener(nullptr);
    return frames;
}

void FreshMenu(GameState& g) {
    ObrazkyINT(g);
    MenuEnter(g);
}

const TimedStep kSteps[] = {
    {"intro picture ..\\2 (2.6)", 1, [](GameState& g) { return CountFrames(g, [&] { ShowPicture(g, 2.6f, "..\\2"); }); }},
    {"story (0.1)", 1, [](GameState& g) { return CountFrames(g, [&] { ShowPicture(g, 0.1f, "story"); }); }},
    {"lost flight picture nev (2.5)", 1, [](GameState& g) { return CountFrames(g, [&] { ShowPicture(g, 2.5f, "nev"); }); }},
    {"saucer scene", 1, [](GameState& g) { return CountFrames(g, [&] { IntroUFo(g); }); }},
    {"intermission delay of 50", 1,
     [](GameState& g) {
         HoldKey(g, Space);
         return CountFrames(g, [&] { ShowLevelInfo(g, "Level 1", "-"); });
     }},
    {"menu key timer (Start confirmed)", 1,
     [](GameState& g) {
         FreshMenu(g);
         HoldKey(g, Return);
         return CountFrames(g, [&] { MenuGame(g); });
     }},
    {"menu key repeat (one more move)", 1,
     [](GameState& g) {
         FreshMenu(g);
         MenuState m;
         HoldKey(g, Down);
         while (m.cursor == MenuCursor::Start) MenuMainFrame(g, m);
         return CountFrames(g, [&] {
             while (m.cursor == MenuCursor::Code) MenuMainFrame(g, m);
         });
     }},
    {"code screen delay", 1,
     [](GameState& g) {
         FreshMenu(g);
         MenuState m;
         m.mainScreen = false;
         m.codeScreen = true;
         HoldKey(g, Space);
         return CountFrames(g, [&] {
             while (m.codeScreen) MenuCodeFrame(g, m);
         });
     }},
    {"credit banner (one picture up and down)", 2,
     [](GameState& g) {
         FreshMenu(g);
         MenuState m;
         while (m.BannerIndex != 2) MenuMainFrame(g, m);
         return CountFrames(g, [&] {
             while (m.BannerIndex != 3) MenuMainFrame(g, m);
         });
     }},
    {"flight survived (850)", 1,
     [](GameState& g) {
         g.Particle.CreateSystem("parch");
         g.Sound.LoadSound("sh", "\\sounds\\spaceship.wav");
         g.Sound.LoadSound("war2", "\\sounds\\siren.wav");
         SpaceState s;
         SpaceSetUp(g, s);
         s.ShipX = -37.5f;  // between two lanes
         return CountFrames(g, [&] {
             while (s.running) SpaceFrame(g, s);
         });
     }},
    {"flight lost without a key", 1,
     [](GameState& g) {
         g.Particle.CreateSystem("parch");
         g.Sound.LoadSound("sh", "\\sounds\\spaceship.wav");
         g.Sound.LoadSound("war2", "\\sounds\\siren.wav");
         SpaceState s;
         SpaceSetUp(g, s);
         return CountFrames(g, [&] {
             while (s.running) SpaceFrame(g, s);
         });
     }},
};

}  // namespace

TEST(FrontEndTiming, SameTimeAtHalfOneAndTwoUnitsPerFrame) {
    for (const TimedStep& step : kSteps) {
        float units[3] = {};
        int frames[3] = {};
        const float dts[3] = {0.5f, 1.0f, 2.0f};
        for (int k = 0; k < 3; ++k) {
            GameState g = HeadlessGame();
            g.LanguageName = "english";
            g.SpeedFactor = 2.55f;
            SetFrameTime(g, dts[k]);
            frames[k] = step.run(g);
            units[k] = static_cast<float>(frames[k]) * dts[k];
        }
        for (int k : {0, 2}) {
            EXPECT_LE(std::abs(units[k] - units[1]), static_cast<float>(step.phases) * std::max(dts[k], 1.0f))
                << step.what << ": " << frames[k] << " frames at dt " << dts[k] << " vs " << frames[1]
                << " at dt 1";
        }
        std::printf("  %-36s dt 0.5: %5d frames  dt 1: %5d  dt 2: %5d\n", step.what, frames[0], frames[1], frames[2]);
    }
}
