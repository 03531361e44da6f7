// The engine demo as a program: headless it runs its thousand frames, a
// missing file ends it with an error naming the file, and windowed (under
// xvfb-run) its screenshot shows the crate, the model at frame 2.5, the
// picture and the text where the demo puts them. The demo reads a data folder
// this test writes, so every colour on screen is known.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/gl/png_io.h"
#include "platform/display.h"
#include "support/fixture_files.h"

namespace fs = std::filesystem;

namespace {

using fixture::Rgb;

// Frames 2 and 3 of the fixture model: its bar stands 200 file units apart
// along the model's Z, which the demo's turn by 90 degrees lays along world X
// (at scale 0.2: 40 units apart on screen).
const float kBarZ[] = {-200, -100, 0, 200, 300};

const fs::path& Fixture() {
    static const fs::path dir = [] {
        const fs::path d = fs::current_path() / "engine-demo-fixture";
        fs::remove_all(d);
        fixture::Write3ds(d / "media" / "box.3ds", fixture::Box({-25, 0, -25}, {25, 45, 25}));
        fixture::WriteBmp(d / "media" / "kam1.bmp", 64, 64, [](int x, int y) {
            return ((x / 8 + y / 8) % 2) ? Rgb{200, 40, 40} : Rgb{230, 200, 40};
        });
        const fixture::Triangles bar = fixture::Box({-40, -108, -40}, {40, 108, 40});
        std::vector<std::vector<engine::Vec3>> frames;
        for (float z : kBarZ) {
            std::vector<engine::Vec3> f = bar.positions;
            for (engine::Vec3& p : f) p.z += z;
            frames.push_back(f);
        }
        fixture::WriteMd2(d / "media" / "alien.md2", bar, frames);
        fixture::WriteBmp(d / "media" / "alien.bmp", 64, 64, [](int, int) { return Rgb{40, 200, 60}; });
        fixture::WriteBmp(d / "media" / "part.bmp", 16, 16, [](int x, int y) {
            const int dx = x - 8, dy = y - 8;
            return dx * dx + dy * dy < 36 ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
        });
        // Quadrants: magenta, cyan / black (see-through with flag 1), white.
        fixture::WriteBmp(d / "english" / "cur.bmp", 32, 32, [](int x, int y) {
            if (y < 16) return x < 16 ? Rgb{255, 0, 255} : Rgb{0, 255, 255};
            return x < 16 ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
        });
        return d;
    }();
    return dir;
}

std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

// Runs the demo; returns its exit status and leaves its output in `output`.
int RunDemo(const std::string& args, std::string& output) {
    const fs::path log = fs::current_path() / "engine-demo.log";
    // In the sanitizer build the demo's own leak check would report what the
    // system's GL and D-Bus libraries keep until exit (this binary filters
    // those, see leak_suppressions_test.cpp); its memory errors still count.
    std::string asan = "detect_leaks=0";
    if (const char* given = std::getenv("ASAN_OPTIONS")) asan = std::string(given) + ":" + asan;
    const std::string cmd = "VELMORA_NO_MESSAGE_BOX=1 ASAN_OPTIONS='" + asan + "' " + Quote(VELMORA_ENGINE_DEMO) + " " +
                            args + " > " + Quote(log) + " 2>&1";
    const int status = std::system(cmd.c_str());
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    output = text.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Px {
    int r, g, b;
};
Px At(const engine::Image& img, int x, int y) {
    const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    return {p[0], p[1], p[2]};
}

void ExpectColor(const engine::Image& img, int x, int y, Px want, const char* what) {
    const Px got = At(img, x, y);
    EXPECT_NEAR(got.r, want.r, 3) << what << " at (" << x << ", " << y << ")";
    EXPECT_NEAR(got.g, want.g, 3) << what << " at (" << x << ", " << y << ")";
    EXPECT_NEAR(got.b, want.b, 3) << what << " at (" << x << ", " << y << ")";
}

}  // namespace

TEST(EngineDemo, RunsHeadlessForAThousandFrames) {
    std::string out;
    EXPECT_EQ(RunDemo("--headless --frames 1000 --data " + Quote(Fixture()), out), 0) << out;
}

TEST(EngineDemo, MissingFileIsAnErrorThatNamesIt) {
    const fs::path empty = fs::current_path() / "engine-demo-empty";
    fs::create_directories(empty);
    std::string out;
    EXPECT_EQ(RunDemo("--headless --data " + Quote(empty), out), 1) << out;
    EXPECT_NE(out.find("velmora-engine-demo: error:"), std::string::npos) << out;
    EXPECT_NE(out.find("kam1.bmp"), std::string::npos) << out;
}

TEST(EngineDemo, ScreenshotShowsMeshModelPictureAndText) {
    SKIP_WITHOUT_DISPLAY(HaveDisplay());
    const fixture::TempFolder folder;  // never the working folder: it may be a checkout
    const fs::path shot = fs::path(folder.Path()) / "engine-demo-shot.png";
    std::string out;
    ASSERT_EQ(RunDemo("--data " + Quote(Fixture()) + " --dt 1 --no-vsync --frames 4 --screenshot 3:" + Quote(shot), out),
              0)
        << out;
    const engine::Image img = engine::ReadPng(shot.string());
    ASSERT_EQ(img.width, 800);
    ASSERT_EQ(img.height, 600);

    // The picture at (720, 24), drawn 1:1: three quadrants as in the file, the
    // black one see-through to the back colour.
    ExpectColor(img, 728, 32, {255, 0, 255}, "picture, magenta quadrant");
    ExpectColor(img, 744, 32, {0, 255, 255}, "picture, cyan quadrant");
    ExpectColor(img, 744, 48, {255, 255, 255}, "picture, white quadrant");
    ExpectColor(img, 728, 48, {20, 24, 40}, "picture, see-through quadrant");

    // The crate on the left in its red and yellow checks, lit.
    int crate = 0, green = 0;
    double greenX = 0;
    for (int y = 200; y < 450; ++y) {
        for (int x = 0; x < 800; ++x) {
            const Px p = At(img, x, y);
            if (x < 400 && p.r > 90 && p.r > p.b + 50) ++crate;
            if (p.g > 90 && p.g > p.r + 40 && p.g > p.b + 40) {
                ++green;
                greenX += x;
            }
        }
    }
    EXPECT_GT(crate, 4000) << "the textured crate is missing on the left";

    // The model's bar at frame 2.5 lies halfway between where frames 2 and 3
    // put it: world x 100 (frames 2 and 3: 80 and 120), about screen x 601
    // (561 and 641).
    ASSERT_GT(green, 300) << "the model is missing";
    const double centre = greenX / green;
    EXPECT_GT(centre, 588) << "the model is not at frame 2.5";
    EXPECT_LT(centre, 614) << "the model is not at frame 2.5";

    // The line of text at (24, 556) in white, and nothing white just above it.
    int text = 0, above = 0;
    for (int x = 24; x < 440; ++x) {
        for (int y = 556; y < 582; ++y) {
            const Px p = At(img, x, y);
            if (p.r > 200 && p.g > 200 && p.b > 200) ++text;
        }
        for (int y = 530; y < 552; ++y) {
            const Px p = At(img, x, y);
            if (p.r > 200 && p.g > 200 && p.b > 200) ++above;
        }
    }
    EXPECT_GT(text, 150) << "the text is missing";
    EXPECT_EQ(above, 0);
}
