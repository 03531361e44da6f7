// The alien is one animated model whose single strip holds every pose; these
// steps choose its frame each update from what the alien is doing, and AlienPos
// places the model and its shadow. The frame ranges are content/alien_frames.h:
//   6-36 idle, 40-45 shooting, 49-57 start of walking forward, 57-81 walk cycle,
//   81-87 start of walking backward and end of the walk-stop, 122-133 jump,
//   133-140 landing, 140-151 hit, 150-190 death.
#include "player/alien_anim.h"

#include "world/static_index.h"

#include "content/alien_frames.h"
#include "content/asset_files.h"
#include "core/angles.h"
#include "core/checked_index.h"
#include "core/parking.h"
#include "engine/scancodes.h"
#include "player/jump_flags.h"

namespace {

namespace frames = content::alien;

inline float Step(const GameState& g, float k) { return g.Tools.TimeScale(g.SpeedFactor * k); }

// The last object whose square holds (x, z) strictly inside sets `y`.
template <size_t N>
void LastMatch(const std::array<ObjRec, N>& store, int16_t last, const char* what, float h,
               float x, float z, bool& found, float& y) {
    for (int i = 0, end = LoopEnd(store, last, what); i <= end; ++i) {
        const ObjRec& o = store[i];
        if (x > o.X - h && x < o.X + h && z > o.Z - h && z < o.Z + h) {
            found = true;
            y = o.Y;
        }
    }
}

}  // namespace

void AlienModels(GameState& g) {
    g.MD2.LoadModel(g.Folder + content::file::kAlienModel, "alien");
    g.MD2.SetModelScale({0.2f, 0.2f, 0.2f});
    g.MD2.SetModelTexture(0, "alien");
    g.MD2.SetModelPosition(kLoadedModelAway);
}

void animacia(GameState& g) {
    if (g.WalkAnim || AnyJump(g) || g.Landing) {
        g.WalkStopBack = false;
        g.WalkStopFwd = false;
    }
    if (g.WalkStopBack && !g.WalkAnim) {
        g.AlienFrame -= Step(g, 0.8f);
        if (g.AlienFrame < frames::kWalkStart.first) g.WalkStopBack = false;  // the frame stays where it is
    }
    if (g.WalkStopFwd && !g.WalkAnim) {
        g.AlienFrame += Step(g, 0.8f);
        if (g.AlienFrame > frames::kWalkStop.last) {
            g.WalkStopFwd = false;
            g.AlienFrame = frames::kWalkStart.first;
        }
    }
    if (g.WalkAnim && !AnyJump(g)) {
        // The walk cycle loops over frames 57-81, forward up and backward down.
        if (g.WalkFwd) {
            g.AlienFrame += Step(g, 0.75f);
            if (g.AlienFrame > frames::kWalkCycle.last) g.AlienFrame = frames::kWalkCycle.first;
        }
        if (g.WalkBack) {
            g.AlienFrame -= Step(g, 0.75f);
            if (g.AlienFrame < frames::kWalkCycle.first) g.AlienFrame = frames::kWalkCycle.last;
        }
    }
}

void AniP1(GameState& g) {
    if (g.JumpUp) g.AlienFrame += Step(g, 0.32f);
}

void AniP2(GameState& g) {
    if (!(g.JumpDown || g.Falling)) return;
    // note: a long fall hovers just above 133; a frame below the jump range
    // restarts the descent at 130.
    if (g.AlienFrame > frames::kJump.last) g.AlienFrame = frames::kJump.last;
    if (g.AlienFrame < frames::kJump.first) g.AlienFrame = frames::kJumpDescent;
    g.AlienFrame += Step(g, 0.4f);
}

void AniP3(GameState& g) {
    if (!(g.Landing && !AnyJump(g) && !g.WalkAnim)) return;
    if (g.AlienFrame < frames::kLanding.first) g.AlienFrame = frames::kLanding.first;
    g.AlienFrame += Step(g, 0.4f);
    if (g.AlienFrame > frames::kLanding.last) {
        g.AlienFrame = frames::kAfterLanding;
        g.Landing = false;
    }
}

void AniLook(GameState& g) {
    if (g.WalkFwd || g.WalkBack || g.ShootAnim || g.Landing || AnyJump(g) || g.WalkStopBack ||
        g.WalkStopFwd)
        return;
    g.AlienFrame += Step(g, 0.09f);
    // The end of the idle loop plays at a third of the speed.
    if (g.AlienFrame > frames::kIdleSlowFrom && g.AlienFrame < frames::kIdle.last)
        g.AlienFrame -= Step(g, 0.06f);
    if (g.AlienFrame > frames::kIdle.last) g.AlienFrame = frames::kIdle.first;
}

void AniVystrel(GameState& g) {
    const engine::MouseRecord mouse = g.Control.ReadMouse(true);
    if (!g.ShootAnim || g.JumpUp || g.Falling || g.JumpDown || g.Landing || g.WalkAnim ||
        g.WalkStopBack || g.WalkStopFwd)
        return;
    if (g.ShotInterval == 0)
        throw engine::Error("the shot interval is 0: the shooting pose cannot be timed");
    // The shorter the fire interval, the faster the shooting pose plays.
    g.AlienFrame += g.Tools.TimeScale((1 / (g.ShotInterval * 1.3f)) * 15 * (g.SpeedFactor * 0.5f));
    if (g.AlienFrame > frames::kShoot.last) {
        if (g.Control.KeyDown(engine::key::M) || mouse.button[0] != 0) {
            g.AlienFrame = frames::kShoot.first;
        } else {
            g.AlienFrame = frames::kIdle.first;
            g.ShootAnim = false;
        }
    }
}

void AlienPos(GameState& g) {
    g.MD2.SelectModel(g.Handles.alien);
    g.MD2.SetModelPosition({g.AlienX, g.AlienY + 21.7f, g.AlienZ});
    g.MD2.SetModelRotation({0, g.AlienAngle * kDegPerRad + 270, 0});
    // While hit or dead the model shows HitFrame; AlienFrame keeps its value.
    g.MD2.SetFrame(0, 1, (g.AlienHit || g.AlienDead) ? g.HitFrame : g.AlienFrame);
    Tien(g);
    g.MeshBuilder.SelectMesh(g.Handles.tien);
    g.MeshBuilder.SetPosition({g.AlienX, g.ShadowY, g.AlienZ});
}

void Tien(GameState& g) {
    // note: the last match wins, whatever its height: a moving platform beats a
    // turning platform beats a small tile beats a floor tile, and within a kind
    // the higher index wins.
    bool found = false;
    float y = 0;
    auto match = [&](float h) {
        return [&, h](const ObjRec& o) {
            if (g.AlienX > o.X - h && g.AlienX < o.X + h && g.AlienZ > o.Z - h && g.AlienZ < o.Z + h) {
                found = true;
                y = o.Y;
            }
        };
    };
    ForEachNear(g.ObjS, g.LastS, g.GridS, "ObjS", 40, g.AlienX, g.AlienZ, match(40));
    ForEachNear(g.ObjW, g.LastW, g.GridW, "ObjW", 20, g.AlienX, g.AlienZ, match(20));
    LastMatch(g.ObjF, g.LastF, "ObjF", 40, g.AlienX, g.AlienZ, found, y);
    LastMatch(g.ObjA, g.LastA, "ObjA", 40, g.AlienX, g.AlienZ, found, y);
    g.ShadowY = found ? y : kShadowAwayY;
}
