// Bot A: marches round its patrol rectangle, turning whenever the point 20
// ahead would leave it, spins into the alien when it comes close, and plays its
// death once the laser has used up its life.
#include <string>

#include "enemies/enemy_common.h"
#include "enemies/walkers.h"

using enemy::BotReach;
using enemy::ProbeOutside;
using enemy::StepForward;

void chodzaBotov1(GameState& g) {
    const int last = LoopEnd(g.BotA, g.BotALast, "BotA");
    for (int i = 0; i <= last; ++i) {
        Enemy& b = g.BotA[i];
        if (!b.Active) continue;
        const float speed = g.SpeedFactor;

        // Dying: the death model plays frames 0..23.5 and then stays as it fell.
        if (!(b.Zivot > 0)) {
            if (b.Walking || b.Attacking) b.Frame = 0;
            b.Walking = false;
            b.Attacking = false;
            b.Frame += g.Tools.TimeScale(b.Rych * speed * 0.4f);
            AniBotA(g, i, 'd', b);
            if (b.Frame > 23.5f) b.Active = false;
        }

        // note: a dying bot still turns at the edge; it only no longer moves.
        if (ProbeOutside(b)) b.TY += g.Tools.TimeScale(speed * 0.03f * b.Rych);

        if (BotReach(g, b) && b.Zivot > 0 && !b.Attacking) {
            b.Attacking = true;
            b.Walking = false;
            b.Frame = 0;
        }

        if (b.Zivot > 0) StepForward(g, b, b.Rych * speed * 0.5f);

        if (b.Zivot > 0 && b.Walking) {
            b.Frame += g.Tools.TimeScale(b.Rych * speed * 0.4f);
            AniBotA(g, i, 'w', b);
            if (b.Frame > 22) b.Frame = 0;  // the walk cycle loops over frames 0-22
        }

        if (b.Zivot > 0 && b.Attacking) {
            b.Frame += g.Tools.TimeScale(b.Rych * speed * 0.4f);
            StepForward(g, b, b.Rych * speed * 0.4f);  // the spin surges on top of the walk
            AniBotA(g, i, 'r', b);
            if (b.Frame > 26) {
                b.Walking = true;
                b.Attacking = false;
                b.Frame = 11;  // note: the walk resumes at frame 11, not 0
            }
        }
    }
}

// Exactly one of the slot's three models is in view afterwards.
void AniBotA(GameState& g, int i, char anim, const Enemy& rec) {
    const auto& h = At(g.EnemyH.botA, i, "EnemyH.botA");
    int shown;
    switch (anim) {
        case 'w': shown = h.walk; break;
        case 'r': shown = h.spin; break;
        case 'd': shown = h.death; break;
        default: throw engine::Error(std::string("AniBotA: no Bot A animation \"") + anim + "\"");
    }
    enemy::ShowOnlyBotModel(g, {h.walk, h.death, h.spin}, shown, rec);
}

// note: Zivot is not tested, so a bot still playing its death hurts on touch.
void ColBotA(GameState& g) {
    const int last = LoopEnd(g.BotA, g.BotALast, "BotA");
    for (int j = 0; j <= last; ++j) {
        const Enemy& b = g.BotA[j];
        if (BotReach(g, b) && !g.AlienHit && b.Active && !g.AlienDead) {
            g.AlienHit = true;
            g.Health -= b.Sila;
        }
    }
}
