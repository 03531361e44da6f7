// The OpenGL renderer drawing hand-made scenes into its 800 x 600 view, read
// back pixel by pixel: the 2D layer's rules, blended opacity, fog, MD2 frames,
// particles, the text, the handedness of the view, screenshots of a window
// drawn into directly and through the view, and the textures a level's
// preparation uploads.
// Needs a display (ctest runs this binary under xvfb-run); skipped without.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/file_cache.h"
#include "engine/gl/gl_renderer.h"
#include "engine/gl/gpu_cache.h"
#include "engine/gl/png_io.h"
#include "engine/gl/scene_pass.h"
#include "engine/gl/text_pass.h"
#include "platform/display.h"
#include "platform/shared_gl.h"
#include "support/cube.h"
#include "support/fixture_files.h"

namespace {

using namespace engine;

GlRenderer* SharedRenderer() { return SharedHiddenGl<GlRenderer>(); }

#define NEED_RENDERER()           \
    GlRenderer* r = SharedRenderer(); \
    SKIP_WITHOUT_DISPLAY(r != nullptr)

struct Px {
    int r, g, b;
};

class Frame {
public:
    explicit Frame(GlRenderer& r) { r.ReadFrame(rgba_); }
    Px At(int x, int y) const {
        const uint8_t* p = &rgba_[(static_cast<size_t>(y) * 800 + x) * 4];
        return {p[0], p[1], p[2]};
    }
    // Mean x of the pixels `match` accepts; -1 when none.
    template <typename F>
    double CentreX(F match) const {
        double sum = 0;
        int n = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                if (match(At(x, y))) {
                    sum += x;
                    ++n;
                }
        return n ? sum / n : -1;
    }

private:
    std::vector<uint8_t> rgba_;
};

void ExpectPx(const Frame& f, int x, int y, Px want, const std::string& what, int tolerance = 3) {
    const Px got = f.At(x, y);
    EXPECT_NEAR(got.r, want.r, tolerance) << what;
    EXPECT_NEAR(got.g, want.g, tolerance) << what;
    EXPECT_NEAR(got.b, want.b, tolerance) << what;
}

std::shared_ptr<Image> Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    auto img = std::make_shared<Image>();
    img->width = w;
    img->height = h;
    img->rgba.resize(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < img->rgba.size(); i += 4) {
        img->rgba[i] = r;
        img->rgba[i + 1] = g;
        img->rgba[i + 2] = b;
        img->rgba[i + 3] = 255;
    }
    return img;
}

// A square in the plane z = 0 facing the camera, from (x0, y0) to (x1, y1).
std::shared_ptr<MeshData> Square(float x0, float y0, float x1, float y1) {
    auto m = std::make_shared<MeshData>();
    m->positions = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
    m->uvs = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    m->indices = {0, 1, 2, 0, 2, 3};  // facing the camera at -Z
    m->boundsMin = {x0, y0, 0};
    m->boundsMax = {x1, y1, 0};
    return m;
}

Scene CameraAt(float z) {
    Scene s;
    s.camera.position = {0, 0, z};
    s.camera.lookAt = {0, 0, 0};
    s.sceneRendered = true;
    return s;
}

MeshInstance Instance(std::shared_ptr<MeshData> data, Vec3 at, int material = -1) {
    MeshInstance m;
    m.data = std::move(data);
    m.position = at;
    m.material = material;
    m.alive = true;
    return m;
}

int AddMaterial(Scene& s, Color c) {
    Material m;
    m.color = c;
    m.alive = true;
    s.materials.push_back(m);
    return static_cast<int>(s.materials.size()) - 1;
}

Picture MakePicture(std::shared_ptr<Image> img, Vec2 at, int flag, uint32_t order) {
    Picture p;
    p.image = std::move(img);
    p.position = at;
    p.flag = flag;
    p.order = order;
    p.alive = true;
    return p;
}

}  // namespace

TEST(Renderer, PicturesKeepOrderSeeThroughTintAndBackground) {
    NEED_RENDERER();
    Scene s = CameraAt(-100);
    s.ambient = {60, 60, 60, 255};
    // A stretched background (mode 255) behind a white square of the 3D scene.
    Picture back = MakePicture(Solid(4, 4, 0, 0, 255), {300, 300}, 0, 0);
    back.background = true;
    back.mode = 255;
    s.meshes.push_back(Instance(Square(-10, -10, 10, 10), {0, 0, 0}));
    // B: left half black (see-through with flag 1), right half green, tinted.
    auto half = Solid(64, 64, 0, 255, 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 32; ++x) std::fill_n(&half->rgba[(y * 64 + x) * 4], 3, uint8_t{0});
    Picture b = MakePicture(half, {100, 100}, 1, 3);
    b.tint = {300, 128, 255, 255};  // above 255 counts as 255
    // C: half-opaque white over B's right half; it sits first in the list but
    // was registered after B, so it is drawn over it.
    Picture c = MakePicture(Solid(32, 32, 255, 255, 255), {140, 140}, 0, 5);
    c.opacity = 128;
    // D: black with flag 0 stays opaque.
    Picture d = MakePicture(Solid(8, 8, 0, 0, 0), {300, 100}, 0, 6);
    s.pictures = {c, back, b, d};
    r->Present(s, 1 / 30.0f);
    const Frame f(*r);

    ExpectPx(f, 10, 590, {0, 0, 255}, "background stretched over the view");
    const Px square = f.At(400, 300);
    EXPECT_GT(square.r, 150) << "the 3D scene is drawn over the background";
    EXPECT_EQ(square.r, square.b);
    ExpectPx(f, 110, 110, {0, 0, 255}, "black is see-through with flag 1");
    ExpectPx(f, 150, 110, {0, 128, 0}, "tinted picture");
    ExpectPx(f, 150, 150, {128, 192, 128}, "later picture drawn over, half opaque");
    ExpectPx(f, 304, 104, {0, 0, 0}, "black is opaque with flag 0");
}

// A screen picture (the loading screen, an ending picture) that fills the view
// shows alone: not the 3D scene, not the status bar or the exit question that
// were on screen before it; pictures registered after it still show.
TEST(Renderer, ScreenPictureThatFillsTheViewStandsAlone) {
    NEED_RENDERER();
    struct Case {
        const char* what;
        Vec2 at;
        int w, h, flag, mode, opacity;
        bool background;
        Color tint;
        bool covers;
    } cases[] = {
        {"loading screen", {0, 0}, 800, 600, 0, 0, 255, true, {255, 255, 255, 255}, true},
        {"picture faded to black", {0, 0}, 800, 600, 0, 0, 255, true, {0, 0, 0, 255}, true},
        {"flag 2 is opaque too", {0, 0}, 800, 600, 2, 0, 255, true, {90, 90, 90, 255}, true},
        {"larger than the view", {-10, -10}, 820, 620, 0, 0, 255, true, {255, 255, 255, 255}, true},
        {"stretched backdrop carries the scene", {0, 0}, 4, 4, 0, 255, 255, true, {255, 255, 255, 255}, false},
        {"see-through black", {0, 0}, 800, 600, 1, 0, 255, true, {255, 255, 255, 255}, false},
        {"half opaque", {0, 0}, 800, 600, 0, 0, 128, true, {255, 255, 255, 255}, false},
        {"leaves a strip", {0, 2}, 800, 600, 0, 0, 255, true, {255, 255, 255, 255}, false},
        {"smaller than the view", {0, 0}, 800, 590, 0, 0, 255, true, {255, 255, 255, 255}, false},
    };
    for (const Case& c : cases) {
        Scene s = CameraAt(-100);
        s.ambient = {60, 60, 60, 255};
        s.meshes.push_back(Instance(Square(-10, -10, 10, 10), {0, 0, 0}));  // white, mid-view
        Picture status = MakePicture(Solid(200, 40, 255, 0, 0), {0, 0}, 0, 1);  // older, in front
        Picture screen = MakePicture(Solid(c.w, c.h, 0, 0, 200), c.at, c.flag, 2);
        screen.background = c.background;
        screen.mode = c.mode;
        screen.opacity = c.opacity;
        screen.tint = c.tint;
        Picture later = MakePicture(Solid(20, 20, 0, 255, 0), {700, 500}, 0, 3);  // newer
        s.pictures = {status, screen, later};
        r->Present(s, 1 / 30.0f);
        const Frame f(*r);
        const Px mid = f.At(400, 300), bar = f.At(100, 20);
        if (c.covers) {
            EXPECT_LT(mid.g, 20) << c.what << ": the 3D scene is not drawn over the screen picture";
            EXPECT_LT(bar.r, 100) << c.what << ": an older picture is not drawn over it";
            EXPECT_EQ(bar.b, mid.b) << c.what << ": the screen picture shows there";
        } else {
            EXPECT_GT(mid.g, 150) << c.what << ": the 3D scene shows";
            EXPECT_GT(bar.r, 200) << c.what << ": the older picture shows";
        }
        ExpectPx(f, 710, 510, {0, 255, 0}, std::string(c.what) + ": a newer picture always shows");
    }
}

TEST(Renderer, BlendedMeshOpacityIsAlphaTimesBrightness) {
    NEED_RENDERER();
    const struct {
        Color material;
        Px expected;
    } cases[] = {
        {{255, 255, 255, 120}, {120, 120, 226}},  // the game's "white": 47 % opaque
        {{0, 0, 0, 255}, {0, 0, 200}},            // black hides the mesh
        {{128, 0, 0, 255}, {128, 0, 100}},        // half bright red: red at half opacity
    };
    for (const auto& c : cases) {
        Scene s = CameraAt(-100);
        s.backColor = {0, 0, 200, 255};
        MeshInstance m = Instance(Square(-20, -20, 20, 20), {0, 0, 0}, AddMaterial(s, c.material));
        m.blended = true;
        s.meshes.push_back(m);
        r->Present(s, 1 / 30.0f);
        ExpectPx(Frame(*r), 400, 300, c.expected,
                 "material " + std::to_string(c.material.r) + "," + std::to_string(c.material.a));
    }
}

TEST(Renderer, FogDarkensLinearlyToItsEnd) {
    NEED_RENDERER();
    auto brightness = [&](bool fog, float distance) {
        Scene s = CameraAt(-distance);
        s.fog = {{0, 0, 0, 255}, 0, 200, fog};
        s.meshes.push_back(Instance(Square(-100, -100, 100, 100), {0, 0, 0}));
        r->Present(s, 1 / 30.0f);
        return Frame(*r).At(400, 300).g;
    };
    const int clear = brightness(false, 150);
    ASSERT_GT(clear, 100);
    EXPECT_NEAR(brightness(true, 150), clear * 0.25, 3);
    EXPECT_EQ(brightness(true, 250), 0);
}

TEST(Renderer, WorldIsLeftHandedAndShownUnmirrored) {
    NEED_RENDERER();
    Scene s = CameraAt(-100);  // looking along +Z
    const int red = AddMaterial(s, {255, 0, 0, 255});
    s.meshes.push_back(Instance(Square(25, -5, 35, 5), {0, 0, 0}, red));
    // A bar along the mesh's own +Z, turned by 90 degrees about Y: it must
    // point along +X, to the right, and the top of the view is +Y.
    const int green = AddMaterial(s, {0, 255, 0, 255});
    auto bar = std::make_shared<MeshData>();
    bar->positions = {{0, -2, 0}, {0, 2, 0}, {0, 2, 40}, {0, -2, 40}};
    bar->uvs.assign(4, Vec2{});
    bar->indices = {0, 1, 2, 0, 2, 3};
    MeshInstance turned = Instance(bar, {0, 20, 0}, green);
    turned.orientation = RotationY(90);
    s.meshes.push_back(turned);
    r->Present(s, 1 / 30.0f);
    const Frame f(*r);
    const double redX = f.CentreX([](Px p) { return p.r > 100 && p.g < 50; });
    const double greenX = f.CentreX([](Px p) { return p.g > 100 && p.r < 50; });
    EXPECT_GT(redX, 500) << "+X appears on the right";
    EXPECT_GT(greenX, 450) << "a mesh turned by 90 degrees about Y points its +Z along +X";
    int greenAbove = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 400; x < 800; ++x) greenAbove += f.At(x, y).g > 100 && f.At(x, y).r < 50;
    EXPECT_GT(greenAbove, 50) << "+Y appears at the top";
}

// Where the eye is for the tests of skipped far faces: a cube 40 across
// round the origin seen from outside, mirrored, from inside, and with the
// near plane cutting into it.
struct CullView {
    const char* what;
    Vec3 eye, lookAt;
    bool mirrored;
};
const CullView kCullViews[] = {
    {"from outside, above a corner", {55, 65, -85}, {0, 0, 0}, false},
    {"mirrored, from outside", {55, 65, -85}, {0, 0, 0}, true},
    {"from inside", {5, 3, -4}, {0, 0, 40}, false},
    {"half a unit in front of a face", {0, 0, -20.5f}, {0, 0, 40}, false},
};

// From every view, the frame with twin 0 (closed) placed into the scene must
// be the frame with twin 1 (open, drawn from both sides), to within four edge
// pixels: a pixel on an edge where a near and a far face meet at one depth
// may go to either (drawn twice, the later far face takes it). A face missing
// or lit from the wrong side would change thousands.
void ExpectTwinsLookAlike(GlRenderer& r, const std::function<void(Scene&, int, const CullView&)>& place) {
    for (const CullView& v : kCullViews) {
        std::vector<uint8_t> frames[2];
        for (int twin = 0; twin < 2; ++twin) {
            Scene s;
            s.camera.position = v.eye;
            s.camera.lookAt = v.lookAt;
            s.sceneRendered = true;
            s.backColor = {0, 0, 255, 255};
            place(s, twin, v);
            r.Present(s, 1 / 30.0f);
            r.ReadFrame(frames[twin]);
        }
        const Frame seen(r);
        EXPECT_GT(seen.At(400, 300).r, 40) << v.what << ": the cube fills the middle of the view";
        int differ = 0;
        for (size_t p = 0; p < frames[0].size(); p += 4)
            differ += !std::equal(&frames[0][p], &frames[0][p] + 3, &frames[1][p]);
        EXPECT_LE(differ, 4) << v.what << ": pixels that differ";
    }
}

// Closed meshes have their far faces skipped (a face wound inwards among
// them). The open twin is the same cube with one of its triangles drawn twice
// over, which leaves three triangles at each of that one's edges and keeps
// the cube from counting as closed.
TEST(Renderer, ClosedMeshesLookAsWhenBothSidesAreDrawn) {
    NEED_RENDERER();
    auto closed = std::make_shared<MeshData>();
    cube::Cube(*closed, {-20, -20, -20}, 40, {.inwardTop = true});
    auto open = std::make_shared<MeshData>(*closed);
    open->indices.insert(open->indices.end(), {0, 1, 2});
    ExpectTwinsLookAlike(*r, [&](Scene& s, int twin, const CullView& v) {
        MeshInstance m = Instance(twin == 0 ? closed : open, {0, 0, 0}, AddMaterial(s, {200, 160, 90, 255}));
        if (v.mirrored) m.scale = {-1, 1, 1};
        s.meshes.push_back(m);
    });
}

// A model's closed pieces have their far faces skipped too. The twin is the
// same model but for a corner that leaves the others in a frame not shown,
// which keeps its cube from counting as closed.
TEST(Renderer, ClosedPiecesOfModelsLookAsWhenBothSidesAreDrawn) {
    NEED_RENDERER();
    // A sign far out of view, then a cube 10 across, in three frames (the first shown).
    const auto model = [](bool cornerLeaves) {
        auto md2 = std::make_shared<Md2Data>();
        md2->skinWidth = md2->skinHeight = 64;
        md2->uvs = {{0.5f, 0.5f}};
        MeshData shape;
        cube::Quad(shape, {500, 0, 0}, {501, 0, 0}, {501, 1, 0}, {500, 1, 0}, {0, 0, -1});
        cube::Cube(shape, {0, 0, 0}, 10);
        for (size_t t = 0; t < shape.indices.size() / 3; ++t)
            md2->triangles.push_back({{static_cast<uint16_t>(shape.indices[3 * t]),
                                       static_cast<uint16_t>(shape.indices[3 * t + 1]),
                                       static_cast<uint16_t>(shape.indices[3 * t + 2])},
                                      {0, 0, 0}});
        for (int f = 0; f < 3; ++f) {
            std::vector<Vec3> p = shape.positions;
            if (f == 2 && cornerLeaves) p[6].z += 1;  // within the box, which sets the steps
            md2->frames.push_back({"f", p});
        }
        return md2;
    };
    const std::shared_ptr<Md2Data> twins[2] = {model(false), model(true)};
    {
        GpuCache cache;
        ASSERT_EQ(cache.Model(twins[0]).closedIndexCount, 36) << "the cube counts as closed";
        ASSERT_EQ(cache.Model(twins[1]).closedIndexCount, 0) << "the twin's cube does not";
    }
    ExpectTwinsLookAlike(*r, [&](Scene& s, int twin, const CullView& v) {
        ModelInstance m;
        m.data = twins[twin];
        m.alive = true;
        // Four times as large, so 40 across round the origin.
        m.scale = {v.mirrored ? -4.0f : 4.0f, 4, 4};
        m.position = {v.mirrored ? 20.0f : -20.0f, -20, -20};
        s.models.push_back(m);
    });
}

TEST(Renderer, Md2FramesInterpolateFloorAndClamp) {
    NEED_RENDERER();
    // A flat bar whose x is -30, -10, 10 and 30 in frames 0 to 3.
    auto md2 = std::make_shared<Md2Data>();
    md2->skinWidth = md2->skinHeight = 64;
    md2->uvs = {{0, 0}};
    md2->triangles = {{{0, 1, 2}, {0, 0, 0}}, {{0, 2, 3}, {0, 0, 0}}};
    for (float x : {-30.0f, -10.0f, 10.0f, 30.0f})
        md2->frames.push_back({"f", {{x - 3, -10, 0}, {x + 3, -10, 0}, {x + 3, 10, 0}, {x - 3, 10, 0}}});
    // At 100 units, one unit is 400 / (100 * tan 30 * 4/3) = 5.2 pixels.
    const float pxPerUnit = 400.0f / (100.0f * std::tan(0.5236f) * 4.0f / 3.0f);
    const struct {
        float frame;
        bool interpolate;
        float x;
    } cases[] = {{1.5f, true, 0}, {1.7f, false, -10}, {99, true, 30}, {3, true, 30}, {-4, true, -30}};
    for (const auto& c : cases) {
        Scene s = CameraAt(-100);
        ModelInstance m;
        m.data = md2;
        m.frame = c.frame;
        m.interpolate = c.interpolate;
        m.alive = true;
        s.models.push_back(m);
        r->Present(s, 1 / 30.0f);
        const double x = Frame(*r).CentreX([](Px p) { return p.g > 60; });
        EXPECT_NEAR(x, 400 + c.x * pxPerUnit, 3) << "frame " << c.frame << (c.interpolate ? "" : " whole");
    }
}

TEST(Renderer, SaucerRingCyclesThroughItsRange) {
    ModelInstance m;
    m.settings76 = {"0", "10"};
    m.frame = 40;  // ignored while the ring turns
    const struct {
        float clock;
        int a, b;
        float t;
    } cases[] = {{0, 0, 1, 0}, {0.25f, 2, 3, 0.5f}, {1.05f, 10, 0, 0.5f}, {1.1f, 0, 1, 0}};
    for (const auto& c : cases) {
        const Md2Pose p = PoseOf(m, 20, c.clock);
        EXPECT_EQ(p.a, c.a) << "at " << c.clock << " s";
        EXPECT_EQ(p.b, c.b) << "at " << c.clock << " s";
        EXPECT_NEAR(p.t, c.t, 1e-3) << "at " << c.clock << " s";
    }
    m.settings76 = {"", ""};
    EXPECT_EQ(PoseOf(m, 20, 0).a, 19) << "without a ring the frame clamps to the last";
}

TEST(Renderer, ParticlesStayWithinCountStopAndRestart) {
    NEED_RENDERER();
    Scene s = CameraAt(-100);
    ParticleSystem p;
    p.count = 40;
    p.life = 15;  // half a second
    p.sizeStart = p.sizeEnd = 4;
    p.colors = {Color{255, 255, 255, 255}, Color{255, 255, 255, 255}, Color{255, 255, 255, 255},
                Color{255, 255, 255, 255}};
    p.alive = true;
    p.generation = 1;
    s.particles.push_back(p);
    int most = 0;
    for (int i = 0; i < 60; ++i) {
        r->Present(s, 1 / 30.0f);
        most = std::max(most, r->ParticleCount(0));
    }
    EXPECT_LE(most, 40);
    EXPECT_GE(r->ParticleCount(0), 34) << "a steady stream keeps the system about full";
    EXPECT_GT(Frame(*r).At(400, 300).r, 200) << "particles are drawn at the emitter";

    s.particles[0].generation = 2;  // re-created: starts empty
    r->Present(s, 1 / 30.0f);
    EXPECT_LE(r->ParticleCount(0), 3);

    s.particles[0].life = 0;  // no new particles; the old ones run out
    for (int i = 0; i < 20; ++i) r->Present(s, 1 / 30.0f);
    EXPECT_EQ(r->ParticleCount(0), 0);
}

// The impact burst throws sparks only where a shot has hit: at its start, at
// the origin where it was created, it stays dark; moved to an impact it glows
// there; parked elsewhere it takes none of its sparks along.
TEST(Renderer, ImpactBurstGlowsOnlyWhereItWasMoved) {
    NEED_RENDERER();
    Scene s = CameraAt(-100);
    ParticleSystem p;
    p.count = 250;
    p.life = 1;  // the game leaves the default: one time unit
    p.sizeStart = 1;
    p.sizeEnd = 2;
    p.burst = 10;
    p.spread = {5, 0, 5};
    p.colors = {Color{255, 120, 0, 255}, Color{0, 0, 0, 255}, Color{0, 0, 0, 255}, Color{0, 0, 0, 255}};
    p.alive = true;
    p.generation = 100;
    s.particles.push_back(p);
    for (int i = 0; i < 10; ++i) r->Present(s, 1 / 30.0f);
    EXPECT_EQ(r->ParticleCount(0), 0) << "a burst nobody has moved emits nothing";
    EXPECT_LT(Frame(*r).At(400, 300).r, 10) << "no glow at the origin";

    s.particles[0].placed = true;  // moved to an impact at the origin
    s.particles[0].moves = 1;
    for (int i = 0; i < 3; ++i) r->Present(s, 1 / 30.0f);
    EXPECT_GT(r->ParticleCount(0), 50);
    EXPECT_GT(Frame(*r).At(400, 300).r, 120) << "sparks at the impact";

    s.particles[0].moves = 2;  // parked far away
    s.particles[0].emitterPosition = {1000, 1000, 1000};
    r->Present(s, 1 / 30.0f);
    EXPECT_LT(Frame(*r).At(400, 300).r, 10) << "parking leaves nothing glowing at the impact";

    // A system that is not a burst (a geyser, the saucer's exhaust) emits at
    // once where it stands.
    s.particles[0] = p;
    s.particles[0].burst = 0;
    s.particles[0].generation = 101;
    for (int i = 0; i < 3; ++i) r->Present(s, 1 / 30.0f);
    EXPECT_GT(r->ParticleCount(0), 50);
}

namespace {
// A particle system as the game sets one up, untextured (white sprites).
ParticleSystem GameSystem(uint32_t generation, Vec3 offset, Vec3 spread, float life, float jitter, Vec3 vlo, Vec3 vhi,
                          int count, Vec3 sizeScale, std::array<Color, 4> colors) {
    ParticleSystem p;
    p.count = count;
    p.sizeStart = 1;
    p.sizeEnd = 2;
    p.life = life;
    p.lifeJitter = jitter;
    p.velocityMin = vlo;
    p.velocityMax = vhi;
    p.emitterOffset = offset;
    p.spread = spread;
    p.sizeScale = sizeScale;
    p.colors = colors;
    p.alive = true;
    p.generation = generation;
    return p;
}

bool Lit(Px p) { return p.r + p.g + p.b > 60; }
}  // namespace

// The saucer's exhaust, with the game's own settings, seen from the flight's
// camera: two plumes with dark space between them, that stay behind the saucer
// and do not fill the lower screen.
TEST(Renderer, SaucerExhaustIsTwoNarrowPlumes) {
    NEED_RENDERER();
    Scene s;
    s.camera.position = {0, 200, -200};
    s.camera.lookAt = {0, 0, 0};
    s.sceneRendered = true;
    const std::array<Color, 4> fire = {Color{255, 0, 0, 255}, Color{120, 120, 20, 255}, Color{0, 0, 0, 255},
                                       Color{0, 0, 0, 0}};
    for (float x : {-8.0f, 8.0f})
        s.particles.push_back(GameSystem(200 + static_cast<uint32_t>(x > 0), {x, 0, -78}, {29, 0, 29}, 12, 5,
                                         {0, 0, -500}, {0, 0, -1800}, 550, {3, 3, 3}, fire));
    for (int i = 0; i < 45; ++i) r->Present(s, 1 / 30.0f);
    const Frame f(*r);
    // Where the nozzles project: find the row of the plumes' start.
    int lit = 0, overSaucer = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if (Lit(f.At(x, y))) {
                ++lit;
                if (std::abs(x - 400) < 40 && std::abs(y - 300) < 25) ++overSaucer;  // the saucer at the origin
            }
    EXPECT_GT(lit, 1500) << "the exhaust shows";
    EXPECT_LT(lit, 800 * 600 / 12) << "the exhaust is no cloud";
    EXPECT_EQ(overSaucer, 0) << "the saucer is not on fire";
    // Across the plumes, just behind the nozzles: lit, dark, lit.
    bool gapFound = false;
    for (int y = 0; y < 600 && !gapFound; ++y) {
        int runs = 0;
        bool inRun = false;
        for (int x = 300; x < 500; ++x) {
            const bool l = f.At(x, y).r > 100;
            if (l && !inRun) ++runs;
            inRun = l;
        }
        if (runs == 2) gapFound = true;
    }
    EXPECT_TRUE(gapFound) << "two plumes, not one";
}

// A geyser right next to the camera reads as a column, not as discs over the
// whole view; far away it is still a column.
TEST(Renderer, GeyserIsAColumnNearAndFar) {
    NEED_RENDERER();
    const std::array<Color, 4> spray = {Color{155, 155, 255, 255}, Color{77, 77, 127, 255}, Color{0, 0, 0, 255},
                                        Color{0, 0, 0, 255}};
    for (float distance : {45.0f, 300.0f}) {
        Scene s;
        s.camera.position = {0, 40, -distance};
        s.camera.lookAt = {0, 40, 0};
        s.sceneRendered = true;
        s.particles.push_back(GameSystem(300 + static_cast<uint32_t>(distance), {0, 0, 0}, {37, 0, 37}, 18, 4,
                                         {0, 470, 0}, {0, 1200, 0}, 250, {1, 1, 1}, spray));
        s.particles[0].placed = true;
        for (int i = 0; i < 60; ++i) r->Present(s, 1 / 30.0f);
        const Frame f(*r);
        int lit = 0, minX = 800, maxX = -1, minY = 600, maxY = -1;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                if (Lit(f.At(x, y))) {
                    ++lit;
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
        SCOPED_TRACE(distance);
        ASSERT_GT(lit, 30) << "the geyser shows";
        EXPECT_LT(lit, 800 * 600 / 8) << "not a screen of discs";
        EXPECT_GT(maxY - minY, 2 * (maxX - minX)) << "taller than wide: a column";
    }
}

// A whole string as SDL_ttf renders it in one piece, the way the game's text
// always looked: its coverage bytes, row by row.
struct WholeString {
    int w = 0, h = 0;
    std::vector<uint8_t> alpha;
};

WholeString RenderWholeString(const std::string& face, const std::string& text, float points) {
    int index = 0;
    const std::string file = TextPass::FindFontFile(face, &index);
    WholeString out;
    if (TTF_Init() != 0) return out;
    // Quarter points at a quarter of 96 dpi, as the renderer opens its fonts.
    TTF_Font* font = TTF_OpenFontIndexDPI(file.c_str(), static_cast<int>(std::lround(points * 4)), index, 24, 24);
    SDL_Surface* s = font ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    if (s) {
        out.w = s->w;
        out.h = s->h;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                const uint32_t px = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                                      static_cast<size_t>(y) * s->pitch)[x];
                out.alpha.push_back(static_cast<uint8_t>(px >> s->format->Ashift));
            }
        SDL_FreeSurface(s);
    }
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    return out;
}

// Text drawn from the glyph atlases is, pixel for pixel, the whole string
// SDL_ttf renders laid over the view at the item's position: kerned pairs,
// glyphs that overlap (their coverage or-ed, not blended twice), descenders,
// accents, a first glyph that reaches left of the pen or one above the font's
// ascent (DejaVu's Ă), large sizes, the options screen's arrows, glyphs met
// for the first time, a line that runs off the view's edge.
TEST(Renderer, TextLooksAsTheWholeStringRenderedBySdlTtf) {
    NEED_RENDERER();
    struct Case {
        const char* text;
        float points;
        Vec2 at;
        const char* face = "Arial";
    };
    const Case cases[] = {
        {"100", 14.25f, {20, 29}},
        {"31.79999", 14.25f, {179, 29}},
        {" FpS:30  ", 14.25f, {300, 0}},
        {"Stač SPACE pre štart hry", 14.25f, {50, 100}},
        {"Kód : Pre tento level nieje žiaden kód", 14.25f, {50, 75}},
        {"Chôdza dopredu  Otáčanie vľavo  Streľba  Opustiť", 12, {152, 247}},
        {"AVAVAV Tygr Wave To. Yo, jy ff LTVA", 11.25f, {40, 300}},
        {"↑/↓  výber   ←/→ alebo Enter  zmena   Esc  späť", 10.5f, {144, 522}},
        {"Pauza", 36, {336, 250}},
        {"jÁĽŽŤÔgqy", 36, {10, 400}},
        {"Ŵ €ŷ", 24, {600, 500}},  // not in the glyphs a font starts with
        {"Level reached", 12, {760, 580}},
        {"Ăb Ľj", 36, {300, 100}, "DejaVu Sans"},
    };
    const Color bg{30, 40, 60, 255}, ink{250, 210, 90, 255};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Scene s;
        s.backColor = bg;
        s.text = {TextItem{c.at, c.text, ink, c.face, c.points}};
        r->Present(s, 1 / 30.0f);
        const Frame f(*r);
        const WholeString want = RenderWholeString(c.face, c.text, c.points);
        ASSERT_GT(want.w, 0);
        int wrong = 0, worst = 0, inked = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) {
                const int wx = x - static_cast<int>(c.at.x), wy = y - static_cast<int>(c.at.y);
                const int a = wx >= 0 && wy >= 0 && wx < want.w && wy < want.h
                                  ? want.alpha[static_cast<size_t>(wy) * want.w + wx]
                                  : 0;
                inked += a > 0;
                const auto mix = [&](int text, int back) {
                    return static_cast<int>(std::lround((text * a + back * (255 - a)) / 255.0));
                };
                const Px got = f.At(x, y);
                const int d = std::max({std::abs(got.r - mix(ink.r, bg.r)), std::abs(got.g - mix(ink.g, bg.g)),
                                        std::abs(got.b - mix(ink.b, bg.b))});
                worst = std::max(worst, d);
                wrong += d > 1;
            }
        EXPECT_GT(inked, 10);
        EXPECT_EQ(wrong, 0) << "largest difference " << worst;
    }
}

// Numbers that change every frame (the energy, the slow-motion reserve, the
// frame counter) need no glyph the fonts did not render when they opened; a
// character met for the first time is rendered once.
TEST(Renderer, ChangingNumbersAddNoGlyphsAndANewOneIsAddedOnce) {
    NEED_RENDERER();
    Scene s;
    auto hud = [&](int i) {
        s.text = {TextItem{{300, 0}, " FpS:" + std::to_string(i % 61) + "  ", {255, 255, 255, 255}, "Arial", 14.25f},
                  TextItem{{20, 29}, std::to_string(100 - i * 0.0731f), {0, 0, 0, 255}, "Arial", 14.25f},
                  TextItem{{179, 29}, std::to_string(i * -0.517f), {0, 0, 0, 255}, "Arial", 14.25f}};
        r->Present(s, 1 / 30.0f);
    };
    hud(0);
    const size_t opened = r->CachedGlyphs();
    for (int i = 1; i < 300; ++i) hud(i);
    EXPECT_EQ(r->CachedGlyphs(), opened);
    for (int i = 0; i < 3; ++i) {
        s.text = {TextItem{{20, 20}, "Ő ∑", {255, 255, 255, 255}, "Arial", 14.25f}};  // Ő is Latin-2, ∑ is not
        r->Present(s, 1 / 30.0f);
        EXPECT_EQ(r->CachedGlyphs(), opened + 1);
    }
}

TEST(Renderer, ScreenshotWritesTheViewAsPng) {
    NEED_RENDERER();
    Scene s;
    s.backColor = {10, 200, 30, 255};
    r->Present(s, 1 / 30.0f);
    const std::string path = (std::filesystem::temp_directory_path() / "velmora-renderer-shot.png").string();
    r->SaveScreenshot(path);
    const Image img = ReadPng(path);
    ASSERT_EQ(img.width, 800);
    ASSERT_EQ(img.height, 600);
    for (size_t at : {size_t{0}, img.rgba.size() - 4}) {
        EXPECT_EQ(img.rgba[at], 10);
        EXPECT_EQ(img.rgba[at + 1], 200);
        EXPECT_EQ(img.rgba[at + 2], 30);
    }
    std::filesystem::remove(path);
    try {
        r->SaveScreenshot("/nonexistent-folder/shot.png");
        ADD_FAILURE() << "writing into a missing folder must fail";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent-folder/shot.png"), std::string::npos) << e.what();
    }
}

TEST(Renderer, PreparingUploadsTheTexturesTheSceneDrawsWithAndLetsTheOthersGo) {
    NEED_RENDERER();
    fixture::TempFolder dir;
    FileCache files;
    Scene s;
    // Slots 0 .. 2 are drawn by a mesh, a model and a particle system; 3 by
    // nothing, 4 only by a mesh that is gone; 5 shares slot 0's file.
    const char* stems[] = {"mesh", "model", "spark", "nobody", "gone", "mesh"};
    for (size_t i = 0; i < std::size(stems); ++i) {
        const std::string path = dir.Path() + "/" + stems[i] + ".bmp";
        const uint8_t shade = static_cast<uint8_t>(40 * i);
        fixture::WriteBmp(path, 4, 4, [&](int, int) { return fixture::Rgb{shade, 100, 200}; });
        Texture t;
        t.image = files.Bmp(path);
        t.alive = true;
        s.textures.push_back(t);
    }
    s.meshes.push_back(Instance(Square(-1, -1, 1, 1), {0, 0, 0}));
    s.meshes.back().texture = 0;
    s.meshes.push_back(Instance(Square(-1, -1, 1, 1), {0, 0, 0}));
    s.meshes.back().texture = 4;
    s.meshes.back().alive = false;
    auto md2 = std::make_shared<Md2Data>();
    md2->skinWidth = md2->skinHeight = 4;
    md2->uvs = {{0, 0}, {1, 0}, {0, 1}};
    md2->triangles = {{{0, 1, 2}, {0, 1, 2}}};
    md2->frames = {{"a", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}};
    ModelInstance model;
    model.data = md2;
    model.texture = 1;
    model.alive = true;
    s.models.push_back(model);
    ParticleSystem sparks;
    sparks.texture = 2;
    sparks.alive = true;
    s.particles.push_back(sparks);

    GpuCache cache;
    ScenePass pass(cache);
    const std::vector<uint8_t> unusedPixels = s.textures[3].image->rgba;
    pass.Prepare(s);
    for (const char* name : {"mesh", "model", "spark", "nobody", "gone"})
        std::filesystem::remove(dir.Path() + "/" + name + ".bmp");
    for (size_t i = 0; i < s.textures.size(); ++i) {
        EXPECT_TRUE(s.textures[i].image->rgba.empty()) << "slot " << i << ": pixels left to the texture or let go";
        if (i <= 2 || i == 5) {
            EXPECT_NO_THROW(cache.Texture(s.textures[i].image, false)) << "slot " << i << " is uploaded already";
        } else {
            EXPECT_THROW(cache.Texture(s.textures[i].image, false), Error)
                << "slot " << i << " is not uploaded: its file is wanted again";
        }
    }
    // Drawn after all, a texture let go comes back from its file.
    fixture::WriteBmp(dir.Path() + "/nobody.bmp", 4, 4, [](int, int) { return fixture::Rgb{120, 100, 200}; });
    const GLuint back = cache.Texture(s.textures[3].image, false);
    std::vector<uint8_t> texels(unusedPixels.size());
    glBindTexture(GL_TEXTURE_2D, back);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    EXPECT_EQ(texels, unusedPixels);
}

// The tests from here on open windowed renderers of their own; closing them
// leaves the shared hidden renderer's context no longer current, so they come last.
TEST(Renderer, WindowShowsTheViewWithBlackBars) {
    SKIP_WITHOUT_DISPLAY(std::getenv("DISPLAY") != nullptr);
    WindowOptions w;
    w.windowed = true;
    w.vsync = false;
    GlRenderer windowed(w);
    KeepGlDriverLoaded();
    SDL_SetWindowSize(windowed.Window()->Handle(), 1000, 600);  // wider than 4:3
    Scene s;
    s.backColor = {255, 255, 255, 255};
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    for (int tries = 0; tries < 50 && width != 1000; ++tries) {
        SDL_PumpEvents();
        windowed.Present(s, 1 / 30.0f);
        windowed.ReadWindow(rgba, width, height);
    }
    ASSERT_EQ(width, 1000) << "the window did not take its new size";
    ASSERT_EQ(height, 600);
    auto red = [&](int x, int y) { return rgba[(static_cast<size_t>(y) * width + x) * 4]; };
    EXPECT_EQ(red(50, 300), 0) << "bar on the left";
    EXPECT_EQ(red(950, 300), 0) << "bar on the right";
    EXPECT_EQ(red(110, 300), 255) << "the view, 800 wide, in the middle";
    EXPECT_EQ(red(890, 300), 255);
}

namespace {

// Resizes the window and draws `s` until the window has taken the size.
bool ResizeTo(GlRenderer& r, int w, int h, const Scene& s) {
    SDL_SetWindowSize(r.Window()->Handle(), w, h);
    int dw = 0, dh = 0;
    for (int tries = 0; tries < 50 && (dw != w || dh != h); ++tries) {
        SDL_PumpEvents();
        r.Present(s, 1 / 30.0f);
        r.Window()->DrawableSize(dw, dh);
    }
    return dw == w && dh == h;
}

bool AllBlack(const std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i < rgba.size(); i += 4)
        if (rgba[i] || rgba[i + 1] || rgba[i + 2]) return false;
    return true;
}

}  // namespace

TEST(Renderer, ScreenshotsReadTheFrameAsTheWindowSwitchesBetweenDirectAndScaled) {
    SKIP_WITHOUT_DISPLAY(std::getenv("DISPLAY") != nullptr);
    // An unscaled window without smoothing is drawn into directly and gets
    // the offscreen view only when a frame first needs it; with smoothing
    // every frame goes through the view.
    for (const char* msaa : {"0", "4"}) {
        SCOPED_TRACE(std::string("VELMORA_MSAA=") + msaa);
        setenv("VELMORA_MSAA", msaa, 1);
        WindowOptions w;
        w.windowed = true;
        w.vsync = false;
        GlRenderer windowed(w);
        unsetenv("VELMORA_MSAA");
        KeepGlDriverLoaded();
        const bool smoothed = windowed.Samples() > 0;
        const auto expectFrame = [&](Px want, const std::string& what) {
            const Frame f(windowed);
            for (const auto& [x, y] : {std::pair{0, 0}, {799, 0}, {400, 300}, {0, 599}, {799, 599}})
                ExpectPx(f, x, y, want, what + " at " + std::to_string(x) + ", " + std::to_string(y), 0);
        };
        expectFrame({0, 0, 0}, "before the first frame the view is black");
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;
        windowed.ReadWindow(rgba, width, height);
        EXPECT_EQ(rgba.size(), static_cast<size_t>(width) * height * 4);
        EXPECT_TRUE(AllBlack(rgba)) << "before the first frame the window is black";

        Scene s;
        s.backColor = {200, 40, 10, 255};
        windowed.KeepNextFrame();
        windowed.Present(s, 1 / 30.0f);
        EXPECT_EQ(windowed.DrewDirectly(), !smoothed);
        expectFrame({200, 40, 10}, "the first frame, kept");

        s.backColor = {10, 220, 60, 255};
        ASSERT_TRUE(ResizeTo(windowed, 1000, 600, s)) << "the window did not take its new size";
        EXPECT_FALSE(windowed.DrewDirectly()) << "a scaled window is drawn through the view";
        expectFrame({10, 220, 60}, "scaled");
        windowed.ReadWindow(rgba, width, height);
        ASSERT_EQ(width, 1000);
        ASSERT_EQ(height, 600);
        EXPECT_EQ(rgba[(300 * 1000 + 50) * 4 + 1], 0) << "bar on the left";
        EXPECT_EQ(rgba[(300 * 1000 + 500) * 4 + 1], 220) << "the view in the middle";

        s.backColor = {30, 60, 240, 255};
        ASSERT_TRUE(ResizeTo(windowed, 800, 600, s)) << "the window did not take its size back";
        s.backColor = {250, 250, 20, 255};
        windowed.KeepNextFrame();
        windowed.Present(s, 1 / 30.0f);
        EXPECT_EQ(windowed.DrewDirectly(), !smoothed) << "unscaled again";
        expectFrame({250, 250, 20}, "unscaled again, kept: this frame, not the view's last one");
    }
}

// The wide aspect in a 1280 x 720 window: a cube beyond the side of the 4:3
// view (the camera keeps its height of view) shows, and is culled in the
// classic picture; with a screen picture the frame is 4:3 in the middle, the
// cube gone from the sides, which show the picture's darkened copy instead.
TEST(Renderer, WideShowsMoreAtTheSidesButKeepsScreensFourByThree) {
    SKIP_WITHOUT_DISPLAY(std::getenv("DISPLAY") != nullptr);
    WindowOptions w;
    w.windowed = true;
    w.vsync = false;
    GlRenderer windowed(w);
    KeepGlDriverLoaded();
    Scene s = CameraAt(-100);
    s.backColor = {10, 10, 10, 255};
    auto shape = std::make_shared<MeshData>();
    cube::Cube(*shape, {-5, -5, -5}, 10);
    // 100 in front of the eye a 4:3 view reaches 77 to the side, 16:9 one 103.
    s.meshes.push_back(Instance(shape, {90, 0, 0}, AddMaterial(s, {255, 255, 255, 255})));
    ASSERT_TRUE(ResizeTo(windowed, 1280, 720, s)) << "the window did not take its new size";
    auto brightColumns = [&](int from, int to) {
        std::vector<uint8_t> rgba;
        int width = 0, height = 0;
        windowed.KeepNextFrame();
        windowed.Present(s, 1 / 30.0f);
        windowed.ReadFrame(rgba, width, height);  // the picture, without bars
        int bright = 0;
        for (int y = 0; y < height; ++y)
            for (int x = from; x < std::min(to, width); ++x)
                bright += rgba[(static_cast<size_t>(y) * width + x) * 4] > 100;
        return bright;
    };
    PlayerSettings settings;
    windowed.ApplyPicture(settings);
    EXPECT_EQ(brightColumns(0, 960), 0) << "classic: the cube lies beyond the 4:3 view";
    EXPECT_EQ(windowed.Layout().width, 960);
    settings.aspect = Aspect::Wide;
    windowed.ApplyPicture(settings);
    EXPECT_GT(brightColumns(1120, 1280), 50) << "wide: the cube shows right of the 4:3 box";
    EXPECT_EQ(windowed.Layout().boxX, 160);

    // A screen picture: mid grey, at its own size over the whole 800 x 600 screen.
    s.pictures.push_back(MakePicture(Solid(800, 600, 128, 128, 128), {0, 0}, 0, 0));
    s.pictures.back().background = true;
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    windowed.KeepNextFrame();
    windowed.Present(s, 1 / 30.0f);
    windowed.ReadFrame(rgba, width, height);
    ASSERT_EQ(width, 1280);
    auto px = [&](int x, int y) { return rgba[(static_cast<size_t>(y) * width + x) * 4]; };
    EXPECT_NEAR(px(1200, 360), 128 * 0.45, 4) << "the side: the picture, darkened";
    EXPECT_NEAR(px(40, 100), 128 * 0.45, 4);
    EXPECT_NEAR(px(640, 360), 128, 2) << "the picture itself in the middle, at its own brightness";
}
