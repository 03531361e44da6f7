// The options screen by its committed replay, in a window: F1 on the main menu
// opens it over the menu, the chosen row is lit, a key is taken for "Walk
// forward", Esc closes it and the menu reads its keys again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/gl/png_io.h"
#include "platform/display.h"
#include "support/fixture_files.h"
#include "support/run_velmora.h"

using engine::Image;
using engine::ReadPng;

namespace {

struct Rgb {
    int r, g, b;
};

Rgb At(const Image& img, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4;
    return {img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]};
}

bool Near(Rgb a, Rgb b, int tolerance = 4) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string Show(Rgb c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

constexpr Rgb kEdge{90, 190, 110}, kPanel{16, 24, 49}, kLitRow{56, 56, 56};

}  // namespace

TEST(OptionsScreen, TheReplayOpensItLightsTheRowAndClosesIt) {
    SKIP_WITHOUT_DISPLAY(HaveDisplay());
    NoLeakCheckForWindowedChild();
    const fixture::TempFolder out;
    auto shot = [&](int frame) { return out.Path() + "/f" + std::to_string(frame) + ".png"; };
    std::string args = "--windowed --no-vsync --data \"" + std::string(VELMORA_DATA_DIR) + "\" " +
                       ReplayOption("spine_options.replay") + " --frames 112";
    for (int f : {28, 48, 88, 110}) args += " --screenshot " + std::to_string(f) + ":" + shot(f);
    const ProgramRun run = RunVelmora(args);
    ASSERT_EQ(run.status, 0) << run.output;

    const Image menu = ReadPng(shot(28)), music = ReadPng(shot(48)), bound = ReadPng(shot(88)),
                after = ReadPng(shot(110));
    ASSERT_EQ(menu.width, 800);
    // The panel's edge and face: there on the options screen, not on the menu before or after it.
    for (const Image* img : {&music, &bound}) {
        EXPECT_TRUE(Near(At(*img, 121, 300), kEdge)) << Show(At(*img, 121, 300));
        EXPECT_TRUE(Near(At(*img, 130, 500), kPanel)) << Show(At(*img, 130, 500));
    }
    for (const Image* img : {&menu, &after}) {
        EXPECT_FALSE(Near(At(*img, 121, 300), kEdge)) << Show(At(*img, 121, 300));
        EXPECT_FALSE(Near(At(*img, 130, 500), kPanel)) << Show(At(*img, 130, 500));
    }
    // The lit row follows the cursor: music first, "Walk forward" after six Downs.
    EXPECT_TRUE(Near(At(music, 136, 119), kLitRow)) << Show(At(music, 136, 119));
    EXPECT_TRUE(Near(At(music, 136, 245), kPanel)) << Show(At(music, 136, 245));
    EXPECT_TRUE(Near(At(bound, 136, 245), kLitRow)) << Show(At(bound, 136, 245));
    EXPECT_TRUE(Near(At(bound, 136, 119), kPanel)) << Show(At(bound, 136, 119));
    // The menu's cursor moved to Code with the last Down: the menu reads keys again
    // (the cursor picture stands at 230,175 then; it is at 230,147 in the first shot).
    EXPECT_FALSE(Near(At(after, 240, 187), At(menu, 240, 187), 10)) << Show(At(after, 240, 187));
}
