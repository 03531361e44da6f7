// The generated data folder, opened the way the game opens it: every file the
// game asks for, by the game's own spelling of its path, through the engine's
// readers; and checked for what the game relies on (frames of every animation,
// picture sizes for their places on screen, see-through texels, sounds that
// start and end at rest or loop without a click).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "content/asset_files.h"
#include "flow/startup.h"
#include "engine/data_folder.h"
#include "engine/file_cache.h"
#include "engine/formats/bmp.h"
#include "engine/formats/md2.h"
#include "engine/formats/mesh3ds.h"
#include "engine/formats/wav.h"

#include <ostream>

namespace {

enum class Kind {
    Texture,     // power of two, opaque
    SeeThrough,  // power of two, loaded with flag 1: has see-through texels
    Picture,     // a 2D picture, opaque
    Keyed,       // a 2D picture loaded with flag 1 or 3: pure black is see-through
    Mesh,        // 3DS
    Model,       // MD2
    Sound,       // one-shot WAV
    Loop,        // looped WAV
};

struct Xy {
    int x, y;
};

struct Asset {
    std::string path;  // as the game writes it
    Kind kind;
    int lastFrame = 0;       // Model: the last frame the game shows
    float minSeconds = 0;    // Sound, Loop
    int width = 0, height = 0;  // Picture, Keyed: exact size (0: any size)
    std::vector<Xy> shown;   // Picture, Keyed: places where it must lie on screen
    std::vector<Xy> hidden;  // places where it must lie wholly off screen
};

// Test listings show the game's path, not the record's bytes.
void PrintTo(const Asset& a, std::ostream* os) { *os << a.path; }

constexpr int kW = 800, kH = 600;

Asset Make(const std::string& path, Kind kind) {
    Asset a;
    a.path = path;
    a.kind = kind;
    return a;
}
Asset Tex(const std::string& p) { return Make(p, Kind::Texture); }
Asset SeeThrough(const std::string& p) { return Make(p, Kind::SeeThrough); }
Asset Mesh(const std::string& p) { return Make(p, Kind::Mesh); }
Asset Model(const std::string& p, int last) {
    Asset a = Make(p, Kind::Model);
    a.lastFrame = last;
    return a;
}
Asset Sound(const std::string& p, float seconds = 0.03f) {
    Asset a = Make(p, Kind::Sound);
    a.minSeconds = seconds;
    return a;
}
Asset Loop(const std::string& p, float seconds) {
    Asset a = Make(p, Kind::Loop);
    a.minSeconds = seconds;
    return a;
}
Asset FullScreen(const std::string& p) {
    Asset a = Make(p, Kind::Picture);
    a.width = kW;
    a.height = kH;
    a.shown = {{0, 0}};
    return a;
}
Asset Panel(const std::string& p, Kind k, std::vector<Xy> shown, std::vector<Xy> hidden) {
    Asset a = Make(p, k);
    a.shown = std::move(shown);
    a.hidden = std::move(hidden);
    return a;
}

// How long each looped sound must at least last to loop without tiring the ear.
float LoopSeconds(const std::string& path) {
    if (path == content::file::kLevelMusic) return 30;
    if (path == content::file::kMenuMusic) return 10;
    if (path == content::file::kEngineHum || path == content::file::kSiren) return 1;
    return 0.2f;  // footsteps
}

Asset FromManifest(const char* path, content::Use use, int lastFrame = 0) {
    switch (use) {
    case content::Use::Texture: return Tex(path);
    case content::Use::SeeThrough: return SeeThrough(path);
    case content::Use::Mesh: return Mesh(path);
    case content::Use::Model: return Model(path, lastFrame);
    case content::Use::Sound: return Sound(path);
    case content::Use::Loop: return Loop(path, LoopSeconds(path));
    }
    return Make(path, Kind::Texture);
}

Asset FromManifest(const content::NamedTexture& t) {
    return FromManifest(t.path, t.flag == 1 ? content::Use::SeeThrough : content::Use::Texture);
}

// Every file the game opens: the game's own registries of media/ and sounds/,
// then the pictures.
std::vector<Asset> AllAssets() {
    std::vector<Asset> a;
    for (const content::NamedTexture& t : content::kLevelTextures) a.push_back(FromManifest(t));
    for (const content::NamedTexture& t : content::kEffectTextures) a.push_back(FromManifest(t));
    for (const content::NamedTexture& t : content::kModelTextures) a.push_back(FromManifest(t));
    for (const content::EffectSound& e : content::kEffectSounds) a.push_back(FromManifest(e.path, e.use));
    for (const char* m : content::kLevelMeshes) a.push_back(Mesh(m));
    for (const content::AssetFile& f : content::kOtherFiles) a.push_back(FromManifest(f.path, f.use, f.lastFrame));

    // Pictures of the program folder.
    for (const char* s : {"\\1.bmp", "\\2.bmp", "\\3.bmp", "\\win.bmp", "\\credits.bmp", "\\space.bmp",
                          "\\media\\mars.bmp"})
        a.push_back(FullScreen(s));
    a.push_back(Panel("\\cur.bmp", Kind::Picture, {{290, 272}, {290, 331}}, {}));
    // ... and of both language folders, with every place the game puts them.
    for (const std::string lang : {"english", "czech"}) {
        const std::string d = "\\" + lang + "\\";
        for (const char* s : {"load", "story", "end1", "end2", "nev"}) a.push_back(FullScreen(d + s + ".bmp"));
        for (int i = 1; i <= 5; ++i)
            a.push_back(Panel("\\drav" + d + "drav" + std::to_string(i) + ".bmp", Kind::Picture, {}, {{-1000, -1000}}));
        a.push_back(Panel(d + "status.bmp", Kind::Keyed, {{0, 0}}, {{-200, -200}, {-1000, 220}}));
        a.push_back(Panel(d + "fps.bmp", Kind::Keyed, {{296, 0}}, {{-200, -200}, {-1000, 220}}));
        a.push_back(Panel(d + "exit.bmp", Kind::Picture, {{200, 60}}, {{-200, -200}, {-350, -300}, {-500, -550}}));
        a.push_back(Panel(d + "end.bmp", Kind::Picture, {}, {{-400, -400}, {-450, -400}, {-500, -550}}));
        a.push_back(Panel(d + "pass.bmp", Kind::Picture, {{231, 142}}, {{-300, -300}, {-1000, -1000}}));
        a.push_back(Panel(d + "but1.bmp", Kind::Picture, {{255, 147}}, {{-300, 300}, {-1000, -1000}}));
        a.push_back(Panel(d + "but2.bmp", Kind::Picture, {{254, 175}}, {{-300, 300}, {-1000, -1000}}));
        a.push_back(Panel(d + "but3.bmp", Kind::Picture, {{255, 207}}, {{-300, 300}, {-1000, -1000}}));
        a.push_back(Panel(d + "but4.bmp", Kind::Picture, {{264, 211}}, {{-320, 20}, {-1000, -1000}}));
        a.push_back(Panel(d + "cur.bmp", Kind::Keyed, {{230, 147}, {230, 175}, {230, 207}, {244, 211}},
                          {{-1000, -1000}}));
    }
    return a;
}

const engine::DataFolder& Data() {
    static const engine::DataFolder data(VELMORA_DATA_DIR);
    return data;
}

// Reads a file by the game's path through the same resolution the game uses.
std::string Bytes(const std::string& gamePath) { return engine::ReadWholeFile(Data().Resolve(gamePath)); }

const uint8_t* U8(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

engine::Image Picture(const std::string& gamePath) {
    std::string b = Bytes(gamePath);
    return engine::DecodeBmp(U8(b), b.size(), gamePath);
}

bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

bool PureBlack(const engine::Image& img, size_t i) {
    return img.rgba[i * 4] == 0 && img.rgba[i * 4 + 1] == 0 && img.rgba[i * 4 + 2] == 0;
}

// Texels the engine draws see-through with flag 1: alpha 0 where the file has an
// alpha channel, else pure black.
size_t SeeThroughCount(const engine::Image& img) {
    size_t n = 0, count = static_cast<size_t>(img.width) * img.height;
    for (size_t i = 0; i < count; ++i)
        if (img.hasAlpha ? img.rgba[i * 4 + 3] == 0 : PureBlack(img, i)) ++n;
    return n;
}

// How far a sample lands from the straight continuation of the two before it.
int Kink(int a, int b, int c) { return std::abs(c - (2 * b - a)); }

void CheckPicture(const Asset& a, const engine::Image& img) {
    if (a.width) {
        EXPECT_EQ(img.width, a.width);
        EXPECT_EQ(img.height, a.height);
    }
    for (const Xy& p : a.shown) {
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x + img.width, kW) << "runs off the right edge when placed at x " << p.x;
        EXPECT_LE(p.y + img.height, kH) << "runs off the bottom when placed at y " << p.y;
    }
    for (const Xy& p : a.hidden)
        EXPECT_TRUE(p.x + img.width <= 0 || p.y + img.height <= 0 || p.x >= kW || p.y >= kH)
            << "still shows when hidden at (" << p.x << ", " << p.y << ")";
    const size_t keyed = SeeThroughCount(engine::Image{img.width, img.height, false, img.rgba, {}});
    const size_t all = static_cast<size_t>(img.width) * img.height;
    if (a.kind == Kind::Keyed) {
        EXPECT_GT(keyed, 0u) << "a picture drawn see-through where pure black has none";
        EXPECT_LT(keyed, all) << "a see-through picture that shows nothing";
    }
}

void CheckSound(const Asset& a, const engine::WavData& w) {
    ASSERT_GT(w.sampleRate, 0);
    ASSERT_EQ(w.channels, 1);
    ASSERT_GE(w.FrameCount(), 3u);
    EXPECT_GE(static_cast<float>(w.FrameCount()) / w.sampleRate, a.minSeconds);
    const std::vector<int16_t>& s = w.samples;
    const size_t n = s.size();
    int peak = 0;
    for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_GT(peak, 3000) << "too quiet to hear";
    if (a.kind == Kind::Sound) {
        // starts and ends at rest, so starting or cutting it never clicks
        EXPECT_LE(std::abs(s.front()), 300);
        EXPECT_LE(std::abs(s.back()), 300);
        return;
    }
    // A loop: going from the last sample back to the first bends the wave no
    // more than the file's own sharpest bends do.
    std::vector<int> kinks;
    for (size_t i = 2; i < n; ++i) kinks.push_back(Kink(s[i - 2], s[i - 1], s[i]));
    std::sort(kinks.begin(), kinks.end());
    const int typical = kinks[kinks.size() * 999 / 1000];
    EXPECT_LE(Kink(s[n - 2], s[n - 1], s[0]), typical + 300) << "the loop clicks where it wraps";
    EXPECT_LE(Kink(s[n - 1], s[0], s[1]), typical + 300) << "the loop clicks where it wraps";
}

class AssetFile : public testing::TestWithParam<Asset> {};

TEST_P(AssetFile, LoadsAndServesTheGame) {
    const Asset& a = GetParam();
    switch (a.kind) {
    case Kind::Texture:
    case Kind::SeeThrough: {
        engine::Image img = Picture(a.path);
        EXPECT_TRUE(IsPowerOfTwo(img.width) && IsPowerOfTwo(img.height)) << img.width << " x " << img.height;
        const size_t clear = SeeThroughCount(img), all = static_cast<size_t>(img.width) * img.height;
        // The floor grating is loaded see-through, as the game has it, but is
        // painted on a solid plate so the void never shows through a floor.
        const bool solidGrating = a.path == "\\media\\mreza1.bmp";
        if (solidGrating) {
            EXPECT_EQ(clear, 0u) << "the void shows through the floor grating";
        }
        if (a.kind == Kind::SeeThrough && !solidGrating) {
            EXPECT_GT(clear, 0u) << "loaded see-through but has no see-through texel";
            EXPECT_LT(clear, all) << "wholly see-through";
        }
        break;
    }
    case Kind::Picture:
    case Kind::Keyed:
        CheckPicture(a, Picture(a.path));
        break;
    case Kind::Mesh: {
        std::string b = Bytes(a.path);
        engine::MeshData m = engine::Decode3ds(U8(b), b.size(), a.path);
        ASSERT_GT(m.TriangleCount(), 0u);
        ASSERT_EQ(m.uvs.size(), m.positions.size());
        EXPECT_TRUE(std::any_of(m.uvs.begin(), m.uvs.end(), [](const engine::Vec2& t) { return t.x != 0 || t.y != 0; }))
            << "no texture coordinates";
        break;
    }
    case Kind::Model: {
        std::string b = Bytes(a.path);
        engine::Md2Data m = engine::DecodeMd2(U8(b), b.size(), a.path);
        // every frame the game shows, and one more to interpolate towards
        EXPECT_GE(static_cast<int>(m.frames.size()), a.lastFrame + 2);
        EXPECT_GT(m.triangles.size(), 0u);
        EXPECT_GT(m.VertexCount(), 0);
        EXPECT_TRUE(IsPowerOfTwo(m.skinWidth) && IsPowerOfTwo(m.skinHeight));
        break;
    }
    case Kind::Sound:
    case Kind::Loop: {
        std::string b = Bytes(a.path);
        CheckSound(a, engine::DecodeWav(U8(b), b.size(), a.path));
        break;
    }
    }
}

std::string CaseName(const testing::TestParamInfo<Asset>& info) {
    std::string n;
    for (char c : info.param.path)
        if (std::isalnum(static_cast<unsigned char>(c))) n += c;
        else if (c == '\\' && !n.empty()) n += '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(DataFolder, AssetFile, testing::ValuesIn(AllAssets()), CaseName);

// The menu's opaque pictures are cut from what lies under them, and the
// cursors sit on plain panel colour, so nothing shows a seam on screen.
struct Overlay {
    std::string picture, base;
    Xy at;
    bool keyed;
};

engine::Image Composite(const std::string& base, const std::vector<Overlay>& overlays, size_t upTo) {
    engine::Image screen = Picture(base);
    for (size_t k = 0; k < upTo; ++k) {
        const engine::Image p = Picture(overlays[k].picture);
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const int sx = overlays[k].at.x + x, sy = overlays[k].at.y + y;
                if (sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height) continue;
                const size_t i = (static_cast<size_t>(y) * p.width + x);
                if (overlays[k].keyed && PureBlack(p, i)) continue;
                std::copy_n(&p.rgba[i * 4], 4, &screen.rgba[(static_cast<size_t>(sy) * screen.width + sx) * 4]);
            }
    }
    return screen;
}

int ColourGap(const uint8_t* a, const uint8_t* b) {
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

TEST(AssetSet, MenuPicturesJoinWhatLiesUnderThem) {
    for (const std::string lang : {"english", "czech"}) {
        const std::string d = "\\" + lang + "\\";
        // In drawing order: each picture's corners must match the screen under it.
        const std::vector<std::vector<Overlay>> screens = {
            {{d + "but1.bmp", "", {255, 147}, false}, {d + "but2.bmp", "", {254, 175}, false},
             {d + "but3.bmp", "", {255, 207}, false}, {"\\drav" + d + "drav2.bmp", "", {-20, 380}, false}},
            {{d + "pass.bmp", "", {231, 142}, false}, {d + "but4.bmp", "", {264, 211}, false}},
        };
        for (const auto& overlays : screens)
            for (size_t k = 0; k < overlays.size(); ++k) {
                SCOPED_TRACE(overlays[k].picture);
                const engine::Image under = Composite("\\win.bmp", overlays, k);
                const engine::Image p = Picture(overlays[k].picture);
                for (int y : {0, p.height - 1})
                    for (int x : {0, p.width - 1}) {
                        const int sx = overlays[k].at.x + x, sy = overlays[k].at.y + y;
                        if (sx < 0) continue;  // off screen
                        EXPECT_LE(ColourGap(&p.rgba[(static_cast<size_t>(y) * p.width + x) * 4],
                                            &under.rgba[(static_cast<size_t>(sy) * under.width + sx) * 4]),
                                  2)
                            << "corner (" << x << ", " << y << ") differs from the screen under it";
                    }
            }
        // The cursor's soft edge is blended against the panel face; the face must
        // be plain under its shape at all four of its places.
        const engine::Image code = Composite("\\win.bmp", screens[1], 2);
        const engine::Image menu = Picture("\\win.bmp");
        const engine::Image cur = Picture(d + "cur.bmp");
        std::vector<const uint8_t*> faces;
        auto under = [&](const engine::Image& screen, Xy at) {
            for (int y = 0; y < cur.height; ++y)
                for (int x = 0; x < cur.width; ++x)
                    if (!PureBlack(cur, static_cast<size_t>(y) * cur.width + x))
                        faces.push_back(&screen.rgba[(static_cast<size_t>(at.y + y) * kW + at.x + x) * 4]);
        };
        for (const Xy& at : std::vector<Xy>{{230, 147}, {230, 175}, {230, 207}}) under(menu, at);
        under(code, {244, 211});
        int spread = 0;
        for (const uint8_t* f : faces) spread = std::max(spread, ColourGap(f, faces.front()));
        EXPECT_LE(spread, 2) << lang << ": the panel under the cursor is not one plain colour";
    }
}

// The menu fades a credit banner by tinting it to black. Its picture is black
// wherever it shows no words, and the menu background holds a framed black
// screen right under it, so the fade darkens the words and nothing else: no
// black box over the hills.
TEST(AssetSet, CreditBannerFadesIntoAFramedBlackScreen) {
    constexpr int kX = -20, kY = 380;
    const engine::Image win = Picture("\\win.bmp");
    for (int n = 0; n < 10; ++n) {
        const int i = n % 5 + 1;
        const std::string lang = n < 5 ? "english" : "czech";
        const engine::Image b = Picture("\\drav\\" + lang + "\\drav" + std::to_string(i) + ".bmp");
        SCOPED_TRACE(lang + " " + std::to_string(i));
        size_t edgeLit = 0, lit = 0;
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x) {
                const bool edge = x < 24 || y < 4 || x >= b.width - 4 || y >= b.height - 4;
                const bool black = PureBlack(b, static_cast<size_t>(y) * b.width + x);
                if (!black) ++lit;
                if (edge && !black) ++edgeLit;
            }
        EXPECT_EQ(edgeLit, 0u) << "the banner's border is the black of the screen under it";
        EXPECT_GT(lit, 2000u) << "the banner shows its words";
        // Under the banner (its part on screen): the black screen of the background.
        size_t notBlack = 0;
        for (int y = 0; y < b.height; ++y)
            for (int x = -kX; x < b.width; ++x)
                if (!PureBlack(win, static_cast<size_t>(kY + y) * kW + (kX + x))) ++notBlack;
        EXPECT_EQ(notBlack, 0u) << "the background is black under the whole banner";
    }
    // Round it, a few pixels out, the frame's edge: bright, not the black screen
    // and not the hills.
    const engine::Image b = Picture("\\drav\\english\\drav1.bmp");
    auto bright = [&](int x, int y) {
        const uint8_t* p = &win.rgba[(static_cast<size_t>(y) * kW + x) * 4];
        return p[1] > 120;
    };
    for (int x : {40, 180, 320}) {
        EXPECT_TRUE(bright(x, kY - 6)) << "frame above, x " << x;
        EXPECT_TRUE(bright(x, kY + b.height + 5)) << "frame below, x " << x;
    }
    for (int y : {kY + 20, kY + 70, kY + 120}) EXPECT_TRUE(bright(kX + b.width + 5, y)) << "frame right, y " << y;
}

// The alien's shadow is drawn through a half-clear material, so its texture
// needs a solid core to show as a dark blob, with a soft rim and clear corners.
TEST(AssetSet, ShadowTextureIsADarkBlobWithASoftRim) {
    std::string bytes = Bytes(content::file::kShadowTexture);
    const engine::Image t = engine::DecodeBmp(U8(bytes), bytes.size(), "tien");
    ASSERT_TRUE(t.hasAlpha);
    auto alphaAt = [&](float r, float angle) {
        const float c = (t.width - 1) / 2.0f;
        const int x = static_cast<int>(std::lround(c + r * c * std::cos(angle)));
        const int y = static_cast<int>(std::lround(c + r * c * std::sin(angle)));
        const uint8_t* p = &t.rgba[(static_cast<size_t>(y) * t.width + x) * 4];
        EXPECT_LT(std::max({p[0], p[1], p[2]}), 24) << "dark at r " << r;
        return p[3];
    };
    for (float angle : {0.0f, 0.8f, 2.0f, 3.5f, 5.0f}) {
        for (float r : {0.0f, 0.2f, 0.4f}) EXPECT_GE(alphaAt(r, angle), 245) << "solid core at r " << r;
        const int mid = alphaAt(0.75f, angle);
        EXPECT_GT(mid, 40) << "soft rim";
        EXPECT_LT(mid, 215) << "soft rim";
    }
    for (int corner : {0, t.width - 1}) EXPECT_EQ(t.rgba[(static_cast<size_t>(corner) * t.width + corner) * 4 + 3], 0);
}

TEST(AssetSet, LanguageCursorMatchesThePanelUnderIt) {
    const engine::Image screen = Picture("\\1.bmp"), cur = Picture("\\cur.bmp");
    for (const Xy& at : std::vector<Xy>{{290, 272}, {290, 331}})
        for (int y : {0, cur.height - 1})
            for (int x : {0, cur.width - 1})
                EXPECT_LE(ColourGap(&cur.rgba[(static_cast<size_t>(y) * cur.width + x) * 4],
                                    &screen.rgba[(static_cast<size_t>(at.y + y) * kW + at.x + x) * 4]),
                          2)
                    << "corner (" << x << ", " << y << ") of the cursor at (" << at.x << ", " << at.y << ")";
}

TEST(AssetSet, SetupHoldsAComfortableMouseDivisor) {
    std::ostringstream warn;
    const float divisor = ReadSetup(Data(), warn);
    EXPECT_EQ(warn.str(), "");
    // The game turns by dx / divisor radians a frame: 100 would spin, 1000 crawl.
    EXPECT_GE(divisor, 100.0f);
    EXPECT_LE(divisor, 1000.0f);
}

}  // namespace
