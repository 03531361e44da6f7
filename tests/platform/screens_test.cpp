// What the player sees, screen by screen: the real program plays a replay in a
// window, saves chosen frames, and each is compared with its reference picture
// in tests/screens (made by this renderer, a quarter of the size each way).
// The comparison absorbs the driver's rounding but not a stray glow, a black
// box or a missing layer: a pixel of the small picture counts as changed when a
// colour channel leaves the range of the reference around its place by more
// than kPixelTolerance, and at most kChangedPixels may change.
//
// tools/screens/update.sh makes the references again (VELMORA_UPDATE_SCREENS=1);
// look at every picture it writes before committing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/gl/png_io.h"
#include "platform/display.h"
#include "support/fixture_files.h"
#include "support/run_velmora.h"

namespace {

constexpr int kScale = 4;  // the references are a quarter of the size each way: 200 x 150 for 800 x 600
constexpr int kPixelTolerance = 24;
constexpr int kChangedPixels = 40;  // of 30 000: a 160 x 160 patch of the full view is 1 600

struct Shot {
    const char* name;  // tests/screens/<name>.png
    int frame;
};

struct Run {
    const char* what;
    std::string options;  // the replay and the start
    std::vector<Shot> shots;
    int width = 800, height = 600;  // the window (--size), and so the screenshots
    // Further checks of each full-size shot, by its name.
    std::function<void(const std::string& name, const engine::Image& full)> check = {};
};

std::string Replay(const std::string& name) { return ReplayOption(name); }
std::string ScreensReplay(const std::string& name) {
    return "--input \"" + std::string(VELMORA_SCREENS) + "/" + name + "\"";
}

// The 4 x 4 mean of the full view, as RGBA rows.
std::vector<uint8_t> Downscale(const engine::Image& img) {
    const int smallW = img.width / kScale, smallH = img.height / kScale;
    std::vector<uint8_t> out(static_cast<size_t>(smallW) * smallH * 4, 255);
    for (int y = 0; y < smallH; ++y)
        for (int x = 0; x < smallW; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = 0; dy < kScale; ++dy)
                    for (int dx = 0; dx < kScale; ++dx)
                        sum += img.rgba[((static_cast<size_t>(y) * kScale + dy) * img.width + x * kScale + dx) * 4 + c];
                out[(static_cast<size_t>(y) * smallW + x) * 4 + c] =
                    static_cast<uint8_t>((sum + kScale * kScale / 2) / (kScale * kScale));
            }
    return out;
}

struct Difference {
    int changed = 0;  // pixels off by more than the tolerance
    int largest = 0;  // the largest channel difference of a changed pixel
};

// A pixel of `got` is changed when one of its colour channels lies outside the
// range that channel spans over the reference's pixel at its place and the
// eight next to it, by more than the tolerance. An edge the driver puts a
// pixel further on mixes colours that are already there and is forgiven; a
// glow or a box on a plain background, or a layer gone, is not.
Difference Compare(const std::vector<uint8_t>& got, const std::vector<uint8_t>& want, int smallW = 800 / kScale,
                   int smallH = 600 / kScale) {
    Difference d;
    for (int y = 0; y < smallH; ++y)
        for (int x = 0; x < smallW; ++x) {
            const uint8_t* g = &got[(static_cast<size_t>(y) * smallW + x) * 4];
            int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= smallW || ny >= smallH) continue;
                    const uint8_t* w = &want[(static_cast<size_t>(ny) * smallW + nx) * 4];
                    for (int c = 0; c < 3; ++c) {
                        lo[c] = std::min(lo[c], static_cast<int>(w[c]));
                        hi[c] = std::max(hi[c], static_cast<int>(w[c]));
                    }
                }
            int gap = 0;
            for (int c = 0; c < 3; ++c) gap = std::max({gap, lo[c] - g[c], g[c] - hi[c]});
            if (gap > kPixelTolerance) {
                ++d.changed;
                d.largest = std::max(d.largest, gap);
            }
        }
    return d;
}

bool Updating() {
    const char* v = std::getenv("VELMORA_UPDATE_SCREENS");
    return v && std::string(v) == "1";
}

void CheckRun(const Run& run) {
    const fixture::TempFolder folder;
    std::string args = "--windowed --no-vsync --dt 1 --data \"" + std::string(VELMORA_DATA_DIR) + "\" " + run.options;
    if (run.width != 800 || run.height != 600)
        args += " --size " + std::to_string(run.width) + "x" + std::to_string(run.height);
    const int smallW = run.width / kScale, smallH = run.height / kScale;
    int last = 0;
    for (const Shot& s : run.shots) {
        args += " --screenshot " + std::to_string(s.frame) + ":\"" + folder.Path() + "/" + s.name + ".png\"";
        last = std::max(last, s.frame);
    }
    args += " --frames " + std::to_string(last + 1);
    // In the sanitizer build the game's own leak check would report what the
    // GL driver and D-Bus keep until the end (see leak_suppressions_test.cpp);
    // its memory errors still count.
    std::string asan = "detect_leaks=0";
    if (const char* given = std::getenv("ASAN_OPTIONS")) asan = std::string(given) + ":" + asan;
    const ProgramRun o = RunVelmora(args, "env VELMORA_NO_MESSAGE_BOX=1 VELMORA_MSAA=0 ASAN_OPTIONS='" + asan + "' ");
    ASSERT_EQ(o.status, 0) << run.what << "\n" << o.output;

    const std::string actualDir = std::filesystem::current_path().string() + "/screens-actual";
    for (const Shot& s : run.shots) {
        SCOPED_TRACE(s.name);
        const engine::Image full = engine::ReadPng(folder.Path() + "/" + s.name + ".png");
        ASSERT_EQ(full.width, run.width);
        ASSERT_EQ(full.height, run.height);
        if (run.check) run.check(s.name, full);
        const std::vector<uint8_t> small = Downscale(full);
        const std::string reference = std::string(VELMORA_SCREENS) + "/" + s.name + ".png";
        if (Updating()) {
            engine::WritePng(reference, smallW, smallH, small);
            if (const char* review = std::getenv("VELMORA_SCREENS_REVIEW")) {
                std::filesystem::create_directories(review);
                std::filesystem::copy_file(folder.Path() + "/" + s.name + ".png",
                                           std::string(review) + "/" + s.name + ".png",
                                           std::filesystem::copy_options::overwrite_existing);
            }
            continue;
        }
        ASSERT_TRUE(std::filesystem::exists(reference))
            << reference << " is missing; tools/screens/update.sh makes it";
        const engine::Image want = engine::ReadPng(reference);
        ASSERT_EQ(want.width, smallW);
        ASSERT_EQ(want.height, smallH);
        const Difference d = Compare(small, want.rgba, smallW, smallH);
        if (d.changed > kChangedPixels) {
            std::filesystem::create_directories(actualDir);
            engine::WritePng(actualDir + "/" + s.name + ".png", smallW, smallH, small);
            std::filesystem::copy_file(folder.Path() + "/" + s.name + ".png", actualDir + "/" + s.name + "-full.png",
                                       std::filesystem::copy_options::overwrite_existing);
        }
        EXPECT_LE(d.changed, kChangedPixels)
            << run.what << ", frame " << s.frame << ": " << d.changed << " pixels differ from " << reference
            << " (largest difference " << d.largest << "); this frame is in " << actualDir;
    }
}

}  // namespace

// Whole-screen checks of the comparison itself, so a broken comparison cannot
// pass every screen.
TEST(Screens, ComparisonCatchesABlobABoxAndAMissingLayerButNotRounding) {
    engine::Image base;
    base.width = 800;
    base.height = 600;
    base.rgba.resize(800 * 600 * 4);
    for (size_t i = 0; i < base.rgba.size(); i += 4) {
        const size_t p = i / 4;
        base.rgba[i] = static_cast<uint8_t>(p % 800 / 4);
        base.rgba[i + 1] = static_cast<uint8_t>(p / 800 / 3);
        base.rgba[i + 2] = 90;
        base.rgba[i + 3] = 255;
    }
    const std::vector<uint8_t> want = Downscale(base);
    auto paint = [&](int x0, int y0, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
        engine::Image img = base;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                uint8_t* p = &img.rgba[(static_cast<size_t>(y) * 800 + x) * 4];
                p[0] = r;
                p[1] = g;
                p[2] = b;
            }
        return Compare(Downscale(img), want).changed;
    };
    EXPECT_GT(paint(360, 280, 70, 30, 255, 230, 0), kChangedPixels) << "the yellow spark blob of an ending picture";
    EXPECT_GT(paint(0, 380, 360, 140, 0, 0, 0), kChangedPixels) << "a black box over the hills";
    EXPECT_GT(paint(0, 0, 440, 56, 0, 0, 0), kChangedPixels) << "the status bar missing";
    EXPECT_GT(paint(380, 460, 45, 30, 255, 200, 60), kChangedPixels) << "a flame on the start tile";

    engine::Image noisy = base;  // the driver's rounding: one step here and there
    for (size_t i = 0; i < noisy.rgba.size(); i += 12) noisy.rgba[i] = static_cast<uint8_t>(std::min(255, noisy.rgba[i] + 2));
    EXPECT_EQ(Compare(Downscale(noisy), want).changed, 0);
    // A white bar whose edge the driver puts one pixel further on.
    engine::Image bar = base, moved = base;
    for (int y = 100; y < 400; ++y) {
        std::fill_n(&bar.rgba[(static_cast<size_t>(y) * 800 + 300) * 4], 4 * 101, uint8_t{255});
        std::fill_n(&moved.rgba[(static_cast<size_t>(y) * 800 + 301) * 4], 4 * 101, uint8_t{255});
    }
    EXPECT_EQ(Compare(Downscale(moved), Downscale(bar)).changed, 0);
    engine::Image gone = base;  // and the same bar missing is caught
    EXPECT_GT(Compare(Downscale(gone), Downscale(bar)).changed, kChangedPixels);
}

TEST(Screens, FrontEnd) {
    SKIP_WITHOUT_DISPLAY(HaveDisplay());
    CheckRun({"language, intro, menu and code screen", ScreensReplay("front.replay"),
              {{"language", 5},
               {"loading_start", 14},
               {"intro_splash", 75},
               {"intro_story", 205},
               {"intro_saucer", 291},
               {"intro_title", 418},
               {"menu_banner_bright", 545},
               {"menu_banner_dark", 606},
               {"code", 645}}});
}

TEST(Screens, LevelOne) {
    SKIP_WITHOUT_DISPLAY(HaveDisplay());
    // Frame 124 is two frames after a shot hits a bot; 1169 is the loading
    // screen after the exit diamond, with the level still built behind it.
    CheckRun({"level 1", "--level 1 " + Replay("level1.replay"),
              {{"loading_level", 0}, {"intermission", 30}, {"level1_start", 55}, {"hit_flash", 124},
               {"loading_after_exit", 1169}}});
}

TEST(Screens, LoadingAfterQuitting) {
    SKIP_WITHOUT_DISPLAY(HaveDisplay());
    // Esc, then Y: the loading screen over a level that still stands, its
    // status bar and its exit question on screen.
    CheckRun({"quit to the front end", Replay("spine_quit_to_intro.replay"), {{"loading_after_quit", 141}}});
}

TEST(Screens, Flight) {
    SKIP_WITHOUT_DISPLAY(HaveDisplay());
    CheckRun({"the closing flight", "--level 9 " + Replay("spine_flight_won.replay"),
              {{"end1", 100}, {"flight_start", 205}, {"flight", 600}, {"end2", 1150}}});
}

namespace {

struct Rgb {
    int r, g, b;
};
Rgb At(const engine::Image& img, int x, int y) {
    const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    return {p[0], p[1], p[2]};
}
bool Light(Rgb p) { return std::min({p.r, p.g, p.b}) > 150; }

// The status bar whole from the picture's left edge: its light panel up to x
// 290 of the game's screen, then the dark blue box of the frame rate, at the
// picture's scale (`unit` pixels a game pixel).
void ExpectStatusBarAtTheCorner(const engine::Image& img, float unit) {
    for (int x : {3, 100, 250, 285})
        EXPECT_TRUE(Light(At(img, static_cast<int>(x * unit), static_cast<int>(8 * unit)))) << "status bar at x " << x;
    for (int x : {310, 390}) {
        const Rgb p = At(img, static_cast<int>(x * unit), static_cast<int>(3 * unit));
        EXPECT_TRUE(!Light(p) && p.b > p.r && p.b > 40) << "frame-rate box at x " << x;
    }
}

// The columns left and right of the 4:3 box in the middle of a wide shot.
std::vector<uint8_t> Sides(const engine::Image& img) {
    const int box = img.height * 4 / 3, left = (img.width - box) / 2;
    std::vector<uint8_t> out;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (x < left - 1 || x > left + box) {
                const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
                out.insert(out.end(), p, p + 3);
            }
    return out;
}

}  // namespace

// The wide picture at 1280 x 720: the level fills it with more of the world
// at the sides and the status bar in the picture's corner; the menu, the code
// screen, the intro and the flight stay 4:3 in the middle over their blurred
// copies, and no picture is stretched.
TEST(Screens, WideLevel) {
    SKIP_WITHOUT_DISPLAY(HaveDisplay());
    ::Run run{"level 1, wide",
              "--aspect wide --level 1 " + Replay("level1.replay"),
              {{"wide_intermission", 30}, {"wide_level1", 300}},
              1280,
              720};
    run.check = [](const std::string& name, const engine::Image& full) {
        if (name == "wide_level1") ExpectStatusBarAtTheCorner(full, 720 / 600.0f);
    };
    CheckRun(run);
}

TEST(Screens, WideFrontEnd) {
    SKIP_WITHOUT_DISPLAY(HaveDisplay());
    CheckRun({"the front end, wide",
              "--aspect wide " + ScreensReplay("front.replay"),
              {{"wide_language", 5}, {"wide_intro_saucer", 291}, {"wide_menu", 545}, {"wide_code", 645}},
              1280,
              720});
}

TEST(Screens, WideFlightShowsNothingOfTheSceneAtTheSides) {
    SKIP_WITHOUT_DISPLAY(HaveDisplay());
    // The ship and the rocks move between the two frames; the sides, drawn
    // from the backdrop alone, do not.
    std::vector<uint8_t> first;
    ::Run run{"the closing flight, wide",
              "--aspect wide --level 9 " + Replay("spine_flight_won.replay"),
              {{"wide_flight_start", 205}, {"wide_flight", 600}},
              1280,
              720};
    run.check = [&](const std::string& name, const engine::Image& full) {
        if (name == "wide_flight_start") first = Sides(full);
        else EXPECT_TRUE(Sides(full) == first) << "the 3D scene reaches the sides";
    };
    CheckRun(run);
}

// The classic picture in a 1024 x 768 window: the game's own picture at the
// window's pixels, text rendered at that size.
TEST(Screens, Classic1024) {
    SKIP_WITHOUT_DISPLAY(HaveDisplay());
    ::Run run{"level 1 at 1024 x 768",
              "--level 1 " + Replay("level1.replay"),
              {{"classic1024_level1", 300}},
              1024,
              768};
    run.check = [](const std::string&, const engine::Image& full) { ExpectStatusBarAtTheCorner(full, 768 / 600.0f); };
    CheckRun(run);
    CheckRun({"the menu at 1024 x 768", ScreensReplay("front.replay"), {{"classic1024_menu", 545}}, 1024, 768});
}
