// Damage from every source once per update, the hit reaction (pain sound, a
// red flash that fades, the hit pose) and the death pose that ends in the exit
// prompt. While a reaction runs the alien cannot be hurt again.
#include "player/damage.h"

#include <cmath>

#include "content/alien_frames.h"
#include "enemies/walkers.h"
#include "player/jump_flags.h"
#include "world/pickups.h"

namespace frames = content::alien;

void ColAlien(GameState& g) {
    // Every source checks AlienHit first, so the first in this order wins and a
    // hit reaction costs one source's damage.
    ColBotA(g);
    ColBotB(g);
    ColCuciak(g);
    ColGolem(g);
    ColMagic(g);
    if (ColiseObjP(g) && !g.AlienHit) {
        g.AlienHit = true;
        g.Health -= 30;
    }
    if (ColiseGejzir(g) && !g.AlienHit) {
        g.AlienHit = true;
        g.Health -= 40;
    }
    // note: a killing hit on the ground ends its hit reaction in this same update
    // (the pose passes 150 at once), which puts HitFrame back to 140, so the
    // death pose then plays on from 140 rather than 150.
    if (g.Health <= 0 && !g.AlienDead) {
        g.AlienDead = true;
        g.AlienDying = true;
        g.HitFrame = frames::kDeath.first;
    }
}

void Azasahnutie(GameState& g) {
    if (!g.AlienHit) return;
    if (g.HitFrame < frames::kHit.first) g.HitFrame = frames::kHit.first;
    if (g.HitFlash == 255) {  // first update of the reaction
        g.Sound.SelectSound(g.Handles.soundAu);
        g.Sound.PlaySound(false, true);
    }
    if (g.HitFlash > 0) g.HitFlash -= g.Tools.TimeScale(g.SpeedFactor * 5);
    else g.HitFlash = 0;
    if (g.HitFlash < 0) g.HitFlash = 0;
    g.Pipeline.SetBackColor(g.Helper.Color(static_cast<int>(std::lrint(g.HitFlash)), 0, 0, 255));
    g.HitFrame += g.Tools.TimeScale(g.SpeedFactor * 0.28f);
    if (g.HitFrame > frames::kHit.last) g.HitFrame = frames::kHitHold;
    // The reaction ends when the pose is done, but waits for the ground: a hit in
    // the air holds frame 151 until the landing.
    if (g.HitFrame > frames::kHit.last && !AnyJump(g)) {
        g.Pipeline.SetBackColor(g.Helper.Color(0, 0, 0, 255));
        g.HitFlash = 255;
        g.AlienHit = false;
        g.AlienFrame = frames::kWalkStart.first;
        g.HitFrame = frames::kHit.first;
    }
}

void alienSMRT(GameState& g) {
    if (!(g.AlienDead && g.AlienDying)) return;
    g.HitFlash = 0;
    g.HitFrame += g.Tools.TimeScale(g.SpeedFactor * 0.55f);
    g.Pipeline.SetBackColor(g.Helper.Color(0, 0, 0, 255));
    g.Sound.SelectSound(g.Handles.soundWalki);
    g.Sound.StopSound();
    if (g.HitFrame > frames::kDeath.last) {
        g.AlienDying = false;
        g.AlienFrame = frames::kDeath.last;
        g.HitFrame = frames::kDeath.last;
        g.ExitPrompt = true;
    }
}
