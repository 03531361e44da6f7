// Leaving a running level: the exit prompt (quit, restart, cancel), the restart
// in place, and the tear-down after every frame loop that lets the next pass
// build a level from nothing.
#include "flow/reset.h"

#include <string>

#include "frontend/screens.h"
#include "levels/level_table.h"
#include "player/camera.h"

namespace {

void Place(GameState& g, std::string_view picture, float x, float y) {
    g.Interface2D.SelectPicture(picture);
    g.Interface2D.PlacePicture(g.Helper.Vector2(x, y));
}

// The checked slot i of an enemy array; a last index past the capacity is the
// level data's fault and ends the program with a report.
template <size_t N>
Enemy& Slot(std::array<Enemy, N>& arr, int i, const char* kind) {
    if (i < 0 || static_cast<size_t>(i) >= N)
        throw engine::Error(std::string("enemy index ") + std::to_string(i) + " outside the " + kind +
                            " store (" + std::to_string(N) + " slots)");
    return arr[static_cast<size_t>(i)];
}

void ParkModel(GameState& g, const std::string& name) {
    g.MD2.SelectModel(name);
    g.MD2.SetModelPosition(g.Helper.Vector3(1000, 10000, 1000));
}

void AlienToStart(GameState& g) {
    g.AlienX = 0;
    g.AlienY = 3;
    g.AlienZ = 0;
    g.AlienAngle = 0;
    g.Health = 100;
    g.ShotInterval = 20;
    g.HitFlash = 255;
    g.WalkFwd = g.WalkBack = g.TurnLeft = g.TurnRight = false;
    g.WalkAnim = g.WalkStopFwd = g.WalkStopBack = false;
    g.JumpUp = g.JumpDown = g.Falling = g.Landing = false;
    // A fall that began in a jump leaves the phase above 3.14; cleared with the
    // jump flags so the first jump after a restart is a whole one.
    g.JumpPhase = 0;
    g.AlienHit = g.AlienDead = g.AlienDying = false;
    g.AlienFrame = 0;
    g.HitFrame = 0;
}

}  // namespace

void ExitToMenu(GameState& g) {
    if (g.ExitPrompt) {
        Place(g, "exit", 200, 60);  // under the status bar, above the alien
        // note: the three answers are tested one after the other in the same
        // frame, so N+R cancels and restarts, and Y+R quits and restarts the
        // enemies too (the quit wins: the frame loop ends after this frame).
        if (g.Control.KeyDown(engine::key::Y) || g.Control.KeyDown(engine::key::A)) {
            g.InLevel = false;
            g.ShowIntro = true;
            g.ExitPrompt = false;
        }
        if (g.Control.KeyDown(engine::key::N)) g.ExitPrompt = false;
        if (g.Control.KeyDown(engine::key::R)) {
            g.ExitPrompt = false;
            ResetGame(g);
        }
    } else {
        Place(g, "exit", -350, -300);
    }
    Place(g, "end", -450, -400);
}

void ResetGame(GameState& g) {
    g.Restarting = true;
    AlienToStart(g);
    g.SlowMo = 0;
    for (int i = 0; i <= g.GolemLast; ++i) ClearEnemy(Slot(g.Golem, i, "golem"));
    for (int i = 0; i <= g.CuciakLast; ++i) ClearEnemy(Slot(g.Cuciak, i, "cuciak"));
    for (int i = 0; i <= g.BotALast; ++i) ClearEnemy(Slot(g.BotA, i, "bot A"));
    for (int i = 0; i <= g.BotBLast; ++i) ClearEnemy(Slot(g.BotB, i, "bot B"));
    for (int i = 0; i <= g.RobotLast; ++i) ClearEnemy(Slot(g.Robot, i, "robot"));
    // note: the floating brains keep their state across a restart
    g.BotACount = g.BotBCount = g.CuciakCount = g.GolemCount = g.RobotCount = 0;
    if (const LevelRow* row = FindLevel(g.LevelNo)) {
        row->enemies(g);
        g.SlowMo = row->slowMo;
    }
    CamPos(g);
    g.CamSmooth = g.CamGoal;
    g.CamGoalPrev = g.CamGoal;
    g.Restarting = false;
    g.BotALast = g.BotACount - 1;
    g.BotBLast = g.BotBCount - 1;
    g.CuciakLast = g.CuciakCount - 1;
    g.GolemLast = g.GolemCount - 1;
    g.RobotLast = g.RobotCount - 1;
}

void ResetAll(GameState& g) {
    ShowScreen(g, "load");
    g.LevelStarted = false;
    g.AlienX = g.AlienY = g.AlienZ = 0;
    g.AlienAngle = 0;
    g.WalkFwd = g.WalkBack = g.TurnLeft = g.TurnRight = false;
    g.WalkAnim = g.WalkStopFwd = g.WalkStopBack = false;
    g.JumpUp = g.JumpDown = g.Falling = g.Landing = false;
    g.AlienHit = g.AlienDead = g.AlienDying = false;
    g.AlienFrame = 0;
    g.HitFrame = 0;
    g.Health = 0;
    g.ShotInterval = 0;
    g.HitFlash = 255;
    CamPos(g);
    g.CamSmooth = g.CamGoal;
    g.CamGoalPrev = g.CamGoal;
    Place(g, "status", -1000, 220);
    Place(g, "fps", -1000, 220);

    g.MeshBuilder.RemoveAllMeshes();
    g.Particle.RemoveAllSystems();
    g.MaterialLib.RemoveAllMaterials();

    // The animated models stay loaded for the whole run; they are only parked.
    ParkModel(g, "alien");
    for (int i = 0; i <= g.GolemLast; ++i) {
        ClearEnemy(Slot(g.Golem, i, "golem"));
        ParkModel(g, "golem" + std::to_string(i));
    }
    for (int i = 0; i <= g.CuciakLast; ++i) {
        ClearEnemy(Slot(g.Cuciak, i, "cuciak"));
        ParkModel(g, "cuciak" + std::to_string(i));
    }
    for (int i = 0; i <= g.BotALast; ++i) {
        ClearEnemy(Slot(g.BotA, i, "bot A"));
        const std::string n = std::to_string(i);
        ParkModel(g, "botaw" + n);
        ParkModel(g, "botad" + n);
        ParkModel(g, "botar" + n);
    }
    for (int i = 0; i <= g.BotBLast; ++i) {
        ClearEnemy(Slot(g.BotB, i, "bot B"));
        const std::string n = std::to_string(i);
        ParkModel(g, "botbj" + n);
        ParkModel(g, "botbw" + n);
        ParkModel(g, "botbk" + n);
        ParkModel(g, "botbd" + n);
        ParkModel(g, "botbr" + n);
    }
    for (int i = 0; i <= g.RobotLast; ++i) {
        ParkModel(g, "robot" + std::to_string(i));  // note: the robot is parked before it is cleared
        ClearEnemy(Slot(g.Robot, i, "robot"));
    }
    for (int i = 0; i <= g.MagicLast; ++i) ClearEnemy(Slot(g.Magic, i, "magic"));

    g.BotALast = g.BotBLast = g.CuciakLast = g.GolemLast = g.RobotLast = g.MagicLast = -1;
    g.BotACount = g.BotBCount = g.CuciakCount = g.GolemCount = g.RobotCount = g.MagicCount = 0;
    g.LastS = g.LastW = g.LastA = g.LastF = g.LastBox = g.LastP = g.LastGejzir = g.LastLekar = -1;
    g.CountS = g.CountW = g.CountA = g.CountF = g.CountBox = g.CountP = g.CountGejzir = g.CountLekar = 0;

    Place(g, "exit", -500, -550);
    Place(g, "end", -500, -550);

    g.Sound.SelectSound("pozadie");
    g.Sound.StopSound();
    const int n = g.Sound.GetSoundCount();
    for (int i = 0; i <= n; ++i) {
        g.Sound.SelectSoundByIndex(i);
        (void)g.Sound.RemoveSound();
    }
}

void ClearEnemy(Enemy& rec) { rec = Enemy{}; }
