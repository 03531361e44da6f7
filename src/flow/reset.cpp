// Leaving a running level: the exit prompt (quit, restart, cancel), the restart
// in place, and the tear-down after every frame loop that lets the next pass
// build a level from nothing.
#include "flow/reset.h"

#include <array>
#include <cstddef>
#include <string>

#include "core/checked_index.h"
#include "flow/game_loop.h"
#include "frontend/screens.h"
#include "levels/level_table.h"
#include "player/camera.h"

namespace {

void Place(GameState& g, std::string_view picture, float x, float y) {
    g.Interface2D.SelectPicture(picture);
    g.Interface2D.PlacePicture(g.Helper.Vector2(x, y));
}

// Every record of an enemy kind from 0 to its last index back to nothing.
template <std::size_t N>
void ClearAll(std::array<Enemy, N>& kind, float last, const char* what) {
    for (int i = 0, end = LoopEnd(kind, last, what); i <= end; ++i) ClearEnemy(kind[i]);
}

void ParkModel(GameState& g, const std::string& name) {
    g.MD2.SelectModel(name);
    g.MD2.SetModelPosition(g.Helper.Vector3(1000, 10000, 1000));
}

// Still, unhurt and on its first frame: no walk, turn, jump, fall, hit or death
// under way.
void StopAlien(GameState& g) {
    g.WalkFwd = g.WalkBack = g.TurnLeft = g.TurnRight = false;
    g.WalkAnim = g.WalkStopFwd = g.WalkStopBack = false;
    g.JumpUp = g.JumpDown = g.Falling = g.Landing = false;
    g.AlienHit = g.AlienDead = g.AlienDying = false;
    g.AlienFrame = 0;
    g.HitFrame = 0;
}

void AlienToStart(GameState& g) {
    SetAlienStart(g, kAlienAtStart);
    g.AlienZ = 0;
    g.AlienAngle = 0;
    StopAlien(g);
    // A fall that began in a jump leaves the phase above 3.14; cleared with the
    // jump flags so the first jump after a restart is a whole one.
    g.JumpPhase = 0;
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
    ClearAll(g.Golem, g.GolemLast, "Golem");
    ClearAll(g.Cuciak, g.CuciakLast, "Cuciak");
    ClearAll(g.BotA, g.BotALast, "BotA");
    ClearAll(g.BotB, g.BotBLast, "BotB");
    ClearAll(g.Robot, g.RobotLast, "Robot");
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
    // Only the enemies were placed again; the level's objects and brains keep
    // their counts, so their last indices come out as they were.
    SetLastIndices(g);
}

void ResetAll(GameState& g) {
    ShowScreen(g, "load");
    g.LevelStarted = false;
    SetAlienStart(g, kAlienTornDown);
    g.AlienZ = 0;
    g.AlienAngle = 0;
    StopAlien(g);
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
    for (int i = 0, last = LoopEnd(g.Golem, g.GolemLast, "Golem"); i <= last; ++i) {
        ClearEnemy(g.Golem[i]);
        ParkModel(g, "golem" + std::to_string(i));
    }
    for (int i = 0, last = LoopEnd(g.Cuciak, g.CuciakLast, "Cuciak"); i <= last; ++i) {
        ClearEnemy(g.Cuciak[i]);
        ParkModel(g, "cuciak" + std::to_string(i));
    }
    for (int i = 0, last = LoopEnd(g.BotA, g.BotALast, "BotA"); i <= last; ++i) {
        ClearEnemy(g.BotA[i]);
        const std::string n = std::to_string(i);
        ParkModel(g, "botaw" + n);
        ParkModel(g, "botad" + n);
        ParkModel(g, "botar" + n);
    }
    for (int i = 0, last = LoopEnd(g.BotB, g.BotBLast, "BotB"); i <= last; ++i) {
        ClearEnemy(g.BotB[i]);
        const std::string n = std::to_string(i);
        ParkModel(g, "botbj" + n);
        ParkModel(g, "botbw" + n);
        ParkModel(g, "botbk" + n);
        ParkModel(g, "botbd" + n);
        ParkModel(g, "botbr" + n);
    }
    for (int i = 0, last = LoopEnd(g.Robot, g.RobotLast, "Robot"); i <= last; ++i) {
        ParkModel(g, "robot" + std::to_string(i));  // note: the robot is parked before it is cleared
        ClearEnemy(g.Robot[i]);
    }
    ClearAll(g.Magic, g.MagicLast, "Magic");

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

void SetAlienStart(GameState& g, const AlienStart& start) {
    g.AlienX = 0;
    g.AlienY = start.height;
    g.Health = start.health;
    g.ShotInterval = start.shotInterval;
    g.HitFlash = 255;
}
