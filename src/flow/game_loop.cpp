// The outer loop (one pass per level played, after StartUp in flow/startup.cpp)
// and the frame loop. The per-frame steps of every subsystem are called from
// here in one fixed order. They share the game state; beyond it the player
// fires through weapons/ and tests its touches of enemies through enemies/.
#include "flow/game_loop.h"

#include <cmath>

#include "core/parking.h"
#include "enemies/walkers.h"
#include "engine/trig.h"
#include "flow/level_sequence.h"
#include "flow/reset.h"
#include "flow/startup.h"
#include "frontend/front.h"
#include "frontend/hud.h"
#include "frontend/screens.h"
#include "player/alien_anim.h"
#include "player/camera.h"
#include "player/clear_view.h"
#include "player/damage.h"
#include "player/input.h"
#include "player/jump.h"
#include "weapons/shots.h"
#include "world/assets.h"
#include "world/handles.h"
#include "world/pickups.h"
#include "world/platforms.h"
#include "world/static_index.h"

namespace {

void SelectParch(GameState& g) {
    if (g.Handles.parch >= 0) g.Particle.SelectSystem(g.Handles.parch);
    else g.Particle.SelectSystem("parch");
}

void SelectWalki(GameState& g) {
    if (g.Handles.soundWalki >= 0) g.Sound.SelectSound(g.Handles.soundWalki);
    else g.Sound.SelectSound("walki");
}

// The looping footsteps follow the walk animations and stop in the air.
void WalkingSound(GameState& g) {
    SelectWalki(g);
    const bool walking = g.WalkAnim || g.WalkStopBack || g.WalkStopFwd || g.Landing;
    const bool airborne = g.JumpUp || g.JumpDown || g.Falling;
    if (walking && !airborne) {
        if (!g.WalkSound) g.Sound.PlaySound(true, false);
        g.WalkSound = true;
    } else {
        g.WalkSound = false;
        g.Sound.StopSound();  // note: every such frame, playing or not
    }
}

}  // namespace

void EnemyWalkers(GameState& g) {
    chodzaBotov1(g);
    chodzaBotov2(g);
    chodzaCuciakov(g);
    chodzaGolemov(g);
    ChodzaRobotov(g);
    ChodzaMagicov(g);
}

void GameplayUpdate(GameState& g) {
    AniP3(g);
    if (!g.AlienDead) {
        Nahor(g);
        Nadol(g);
        Doprava(g);
        Dolava(g);
        Skok1(g);
        Skok2(g);
        skok3(g);
    }
    if (g.ImpactAge > 12) {
        // park the impact burst 100 units behind the alien
        SelectParch(g);
        g.Particle.MoveEmitter(g.Helper.Vector3(g.AlienX - 100 * engine::Sin(g.AlienAngle), g.AlienY,
                                                g.AlienZ - 100 * engine::Cos(g.AlienAngle)));
    }
    if (g.LevelNo == 8) {
        SelectParch(g);
        g.Particle.MoveEmitter(kParkedAway);
    }
    g.ImpactAge += g.Tools.TimeScale(1);

    EnemyWalkers(g);

    if (!g.AlienDead) {
        animacia(g);
        AniP1(g);
        AniP2(g);
        AniLook(g);
        AniVystrel(g);
        ColAlien(g);
        Azasahnutie(g);
    }
    alienSMRT(g);  // the death pose plays on while the alien is dead
    WalkingSound(g);

    Gejzire(g);
    RotaciaLekarov(g);
    ColiseLek(g);
    OPXprocedure(g);
    PlosinyPosun(g);
    PlosinyF(g);
    LetStrielAlien(g);
    StrelaKeyTime(g);
}

void EveryFrame(GameState& g) {
    KeyDo(g);
    ExitToMenu(g);
    AlienPos(g);
    if (g.Control.KeyDown(engine::key::Escape)) g.ExitPrompt = true;
}

namespace {

// One pass of the outer loop: front end if asked for, build, play, tear down.
void OuterPass(GameState& g) {
    g.InLevel = true;
    if (g.ShowIntro) MenuIntro(g);
    ShowScreen(g, "load");
    if (g.LevelNo > g.ReachedLevel) {
        g.ReachedLevel = g.LevelNo;
        if (g.KeepReached) g.KeepReached(g.LevelNo);
    }
    TexModMat(g);
    StrelaModels(g);
    INTlevel(g);
    GetFrekv(g);
    SetLastIndices(g);
    BuildStaticIndex(g);   // the level's tiles and boxes stay put from here on
    CacheLevelHandles(g);  // the hot loop looks its names up once per level
    CamPos(g);
    g.CamSmooth = g.CamGoal;
    g.CamGoalPrev = g.CamGoal;
    BitMapInt(g);
    g.Pipeline.PrepareScene();  // uploaded while the loading screen shows
    g.Cameras.SetCameraPosition(g.Helper.Vector3(1000, 200, 1000));
    while (g.InLevel) FrameStep(g);
    ResetAll(g);
}

}  // namespace

// The loops run 0 .. last, so every last index is its count minus 1 (-1 when
// empty) and stays fixed for the whole level.
void SetLastIndices(GameState& g) {
    g.BotALast = g.BotACount - 1;
    g.BotBLast = g.BotBCount - 1;
    g.CuciakLast = g.CuciakCount - 1;
    g.GolemLast = g.GolemCount - 1;
    g.RobotLast = g.RobotCount - 1;
    g.MagicLast = g.MagicCount - 1;
    g.LastS = static_cast<int16_t>(g.CountS - 1);
    g.LastW = static_cast<int16_t>(g.CountW - 1);
    g.LastF = static_cast<int16_t>(g.CountF - 1);
    g.LastP = static_cast<int16_t>(g.CountP - 1);
    g.LastGejzir = static_cast<int16_t>(g.CountGejzir - 1);
    g.LastLekar = static_cast<int16_t>(g.CountLekar - 1);
    g.LastA = static_cast<int16_t>(g.CountA - 1);
    g.LastBox = static_cast<int16_t>(g.CountBox - 1);
}

void FrameStep(GameState& g) {
    if (g.Control.Paused()) {
        // The frame shows the scene as it stood; nothing of the level runs.
        g.Control.MarkPlayFrame(g.ExitPrompt);
        g.Pipeline.ShowFrame();
        return;
    }
    if (g.LevelStarted) GameplayUpdate(g);
    EveryFrame(g);

    g.Pipeline.BeginFrame();
    CamPos(g);
    DrawClearView(g);  // the picture only: the camera stays where CamPos and OPXprocedure put it
    g.Pipeline.RenderScene();
    DrawHud(g);
    g.Screen = "play";
    g.Control.SetScreenLanguage(g.LanguageName == "czech");
    g.Control.MarkPlayFrame(g.ExitPrompt);
    g.Pipeline.ShowFrame();
}

void RunGame(GameState& g, const StartOptions& start) {
    StartUp(g, start);
    for (;;) OuterPass(g);
}
