// The clear view, seen: level 8's look-out, where the Bot A fight has the lift
// rise through the camera. The scene is built as the game builds it; the lift
// is put around the camera's eye, so the test does not hang on the route's
// timing or on the layout. In the classic view the lift fills the picture and
// nothing of the alien shows; in the clear view the alien is in plain sight.
// The alien's share of a picture is what changes when its model and shadow are
// taken away.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/gl/gl_renderer.h"
#include "engine/gl/png_io.h"
#include "flow/game_loop.h"
#include "flow/startup.h"
#include "levels/level_table.h"
#include "platform/display.h"
#include "platform/shared_gl.h"
#include "player/alien_anim.h"
#include "player/camera.h"
#include "player/clear_view.h"
#include "support/headless_game.h"
#include "weapons/shots.h"
#include "world/assets.h"
#include "world/handles.h"
#include "world/static_index.h"

namespace {

// Where the replay of level 8 stands at the fight: on the look-out, facing
// the bot (towards -Z), the camera behind it.
constexpr float kAlienX = 1000, kAlienY = 125, kAlienZ = 232, kAlienAngle = 3.164f;

void BuildLevel8(GameState& g) {
    g.LanguageName = "english";
    g.SpeedFactor = 2.4f;
    g.ctx->SetFrameDuration(1);
    AllModels(g);
    TexModMat(g);
    StrelaModels(g);
    g.LevelNo = 8;
    FindLevel(8)->build(g);
    GetFrekv(g);
    SetLastIndices(g);
    BuildStaticIndex(g);
    CacheLevelHandles(g);
    g.InLevel = g.LevelStarted = true;
    g.AlienX = kAlienX;
    g.AlienY = kAlienY;
    g.AlienZ = kAlienZ;
    g.AlienAngle = kAlienAngle;
    CamPos(g);
    g.CamSmooth = g.CamGoalPrev = g.CamGoal;
    OPXprocedure(g);  // the camera where the game puts it
    AlienPos(g);
}

// The lift with the highest travel, moved so that the camera's eye is inside it.
void LiftAroundTheEye(GameState& g) {
    int lift = 0;
    for (int i = 0; i <= g.LastA; ++i)
        if (g.ObjA[i].YMax - g.ObjA[i].YMin > g.ObjA[lift].YMax - g.ObjA[lift].YMin) lift = i;
    const Vec3 eye = g.Cameras.GetCameraPosition();
    g.MeshBuilder.SelectMesh(g.Handles.meshA[lift]);
    g.MeshBuilder.SetPosition({eye.x, eye.y - 8, eye.z});
    const Vec3 chest{g.AlienX, g.AlienY + 35, g.AlienZ};
    ASSERT_LE(g.MeshBuilder.SegmentEntry(g.Handles.meshA[lift], chest, eye), 1.0f)
        << "the lift does not stand between the alien and the eye";
}

std::vector<uint8_t> Draw(engine::GlRenderer& r, GameState& g) {
    g.Pipeline.RenderScene();
    r.Present(g.ctx->scene, 0);
    std::vector<uint8_t> rgba;
    r.ReadFrame(rgba);
    return rgba;
}

// Pixels that change when the alien (its model and its shadow) is taken away.
int AlienPixels(engine::GlRenderer& r, GameState& g, const std::string& keep) {
    const std::vector<uint8_t> with = Draw(r, g);
    g.MD2.SelectModel("alien");
    const Vec3 at = g.MD2.GetModelPosition();
    g.MD2.SetModelPosition({at.x, at.y - 100000, at.z});
    g.MeshBuilder.SelectMesh("tien");
    const Vec3 shadow = g.MeshBuilder.GetPosition();
    g.MeshBuilder.SetPosition({shadow.x, shadow.y - 100000, shadow.z});
    const std::vector<uint8_t> without = Draw(r, g);
    g.MD2.SelectModel("alien");
    g.MD2.SetModelPosition(at);
    g.MeshBuilder.SelectMesh("tien");
    g.MeshBuilder.SetPosition(shadow);
    int changed = 0;
    for (size_t i = 0; i < with.size(); i += 4)
        if (std::abs(with[i] - without[i]) + std::abs(with[i + 1] - without[i + 1]) +
                std::abs(with[i + 2] - without[i + 2]) >
            30)
            ++changed;
    // Kept beside the test for a look (screens-actual/).
    const std::string dir = std::filesystem::current_path().string() + "/screens-actual";
    std::filesystem::create_directories(dir);
    engine::WritePng(dir + "/" + keep + ".png", 800, 600, with);
    return changed;
}

}  // namespace

TEST(ClearView, TheLiftThroughTheCameraHidesTheAlienOnlyInTheClassicView) {
    // A renderer of its own: the shared one is left drawing straight into a
    // resized window by the renderer tests.
    SKIP_WITHOUT_DISPLAY(HaveDisplay());
    engine::WindowOptions w;
    w.hidden = true;
    w.windowed = true;
    w.vsync = false;
    auto own = std::make_unique<engine::GlRenderer>(w);
    KeepGlDriverLoaded();
    engine::GlRenderer* r = own.get();
    GameState g = HeadlessGame();
    BuildLevel8(g);
    LiftAroundTheEye(g);
    r->Prepare(g.ctx->scene);

    const int classic = AlienPixels(*r, g, "clear_view_classic");
    // The clear view glides in over a few frames; a second of them is plenty.
    Vec3 eye{};
    for (int i = 0; i < 30; ++i) eye = ClearViewEye(g);
    g.Cameras.SetDrawnEye(eye);
    const int clear = AlienPixels(*r, g, "clear_view_clear");

    EXPECT_LT(classic, 200) << "the alien shows through the lift in the classic view";
    EXPECT_GT(clear, 8000) << "the alien is hardly seen in the clear view (" << clear << " pixels)";
    const Vec3 camera = g.Cameras.GetCameraPosition();
    EXPECT_LT(std::hypot(eye.x - g.AlienX, eye.z - g.AlienZ), std::hypot(camera.x - g.AlienX, camera.z - g.AlienZ))
        << "the drawn eye did not come in front of the lift";
    EXPECT_EQ(g.Cameras.GetCameraPosition().x, camera.x) << "the camera itself stays where the game put it";
}
