// The desktop icon drawn by velmora-assetgen --icons: every size is the emblem
// on a clear square (ring, dark face, green head), and the scalable SVG paints
// the same shapes in the same colours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "engine/gl/png_io.h"

namespace {

namespace fs = std::filesystem;

struct Px {
    int r, g, b, a;
};

Px At(const engine::Image& img, float x, float y) {
    const size_t i = (static_cast<size_t>(y) * img.width + static_cast<size_t>(x)) * 4;
    return {img.rgba[i], img.rgba[i + 1], img.rgba[i + 2], img.rgba[i + 3]};
}

bool Near(Px p, Px want, int tol) {
    return std::abs(p.r - want.r) <= tol && std::abs(p.g - want.g) <= tol && std::abs(p.b - want.b) <= tol &&
           std::abs(p.a - want.a) <= tol;
}

std::string Show(Px p) {
    return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + "," + std::to_string(p.a);
}

const fs::path kIcons = VELMORA_ICONS_DIR;
constexpr Px kClear{0, 0, 0, 0}, kRing{40, 120, 50, 255}, kFace{20, 26, 44, 255}, kHead{120, 230, 90, 255};

TEST(Icon, EverySizeIsTheEmblemOnAClearSquare) {
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        SCOPED_TRACE(size);
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const engine::Image img = engine::ReadPng((kIcons / name / "apps" / (std::string(VELMORA_APP_ID) + ".png")).string());
        ASSERT_EQ(img.width, size);
        ASSERT_EQ(img.height, size);
        const float c = size / 2.0f, r = size * 0.47f, s = r / 80;
        for (auto [x, y] : {std::pair{0.0f, 0.0f}, {size - 1.0f, 0.0f}, {0.0f, size - 1.0f}, {size - 1.0f, size - 1.0f}})
            EXPECT_EQ(At(img, x, y).a, 0) << "corner " << x << "," << y;
        // The head's middle and the chin are green at every size.
        EXPECT_TRUE(Near(At(img, c, c - 20 * s), kHead, 24)) << Show(At(img, c, c - 20 * s));
        EXPECT_TRUE(Near(At(img, c, c + 30 * s), kHead, 40)) << Show(At(img, c, c + 30 * s));
        if (size < 48) continue;  // the ring is a pixel or two wide below that
        EXPECT_TRUE(Near(At(img, c - r + 4 * s, c), kRing, 8)) << Show(At(img, c - r + 4 * s, c));
        EXPECT_TRUE(Near(At(img, c - 62 * s, c + 20 * s), kFace, 8)) << Show(At(img, c - 62 * s, c + 20 * s));
        const float out = c + (r + 2) * 0.7071f;  // two pixels past the ring, towards a corner
        EXPECT_EQ(At(img, out, out).a, 0) << "outside the ring";
    }
}

TEST(Icon, TheScalableOneHasTheSameShapesAndColours) {
    std::ifstream in(kIcons / "scalable" / "apps" / (std::string(VELMORA_APP_ID) + ".svg"));
    ASSERT_TRUE(in) << "no SVG icon";
    std::stringstream text;
    text << in.rdbuf();
    const std::string svg = text.str();
    const std::regex view(R"re(viewBox="0 0 ([0-9.]+) ([0-9.]+)")re");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(svg, m, view)) << svg.substr(0, 300);
    const float size = std::stof(m[1]);
    EXPECT_EQ(m[1], m[2]);
    // In painting order: the ring, the face, the head, the chin, each eye and its glint.
    const std::regex shape(R"re(<(circle|ellipse|polygon) [^>]*fill="(#[0-9a-f]{6})")re");
    std::vector<std::pair<std::string, std::string>> shapes;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), shape); it != std::sregex_iterator(); ++it)
        shapes.emplace_back((*it)[1], (*it)[2]);
    const std::vector<std::pair<std::string, std::string>> want = {
        {"circle", "#287832"},  {"circle", "#141a2c"},  {"ellipse", "#78e65a"}, {"polygon", "#78e65a"},
        {"polygon", "#101418"}, {"circle", "#e6f0ff"}, {"polygon", "#101418"}, {"circle", "#e6f0ff"},
    };
    EXPECT_EQ(shapes, want);
    const std::regex ring(R"re(<circle cx="([0-9.]+)" cy="([0-9.]+)" r="([0-9.]+)")re");
    ASSERT_TRUE(std::regex_search(svg, m, ring));
    EXPECT_FLOAT_EQ(std::stof(m[1]), size / 2);
    EXPECT_FLOAT_EQ(std::stof(m[2]), size / 2);
    EXPECT_NEAR(std::stof(m[3]), size * 0.47f, 0.01f);  // as the PNGs' ring
}

}  // namespace
