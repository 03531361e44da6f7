// Bot B: no patrol rectangle; it follows the floor tiles at its own height,
// hops over gaps and periodically while walking, spins into the alien at close
// range and kicks when the alien stands just ahead. Shot down, it finishes the
// action it is in, collapses and stays lying.
#include <cmath>
#include <string>

#include "enemies/enemy_common.h"
#include "enemies/walkers.h"
#include "engine/trig.h"
#include "world/static_index.h"

using enemy::BotReach;
using enemy::StepForward;

namespace {

Vec3 Ahead(const Enemy& b, float dist, float heading) {
    return {b.X + dist * engine::Sin(heading), b.Y, b.Z + dist * engine::Cos(heading)};
}

}  // namespace

// note: only floor tiles (ObjS) count, and only at exactly the probe's height.
bool BotBGround(const GameState& g, Vec3 p) {
    bool ground = false;
    ForEachNear(g.ObjS, g.LastS, g.GridS, "ObjS", 26, p.x, p.z, [&](const ObjRec& t) {
        if (t.X - 26 < p.x && p.x < t.X + 26 && t.Z - 26 < p.z && p.z < t.Z + 26 && p.y == t.Y) ground = true;
    });
    return ground;
}

void BotBStartDeath(GameState& g, int i) {
    Enemy& b = At(g.BotB, i, "BotB");
    if (!b.Dying) return;
    b.Kicking = false;
    b.Walking = false;
    b.Attacking = false;
    b.Jumping = false;
    b.Collapsing = true;
    b.Frame = 0;
}

void chodzaBotov2(GameState& g) {
    const int last = LoopEnd(g.BotB, g.BotBLast, "BotB");
    for (int i = 0; i <= last; ++i) {
        Enemy& b = g.BotB[i];
        if (!b.Active) continue;
        const float speed = g.SpeedFactor;

        // The look-ahead points, all at the bot's own height.
        const Vec3 F35 = Ahead(b, 35, b.TY);
        const Vec3 F85 = Ahead(b, 85, b.TY);
        const Vec3 M35 = Ahead(b, 35, b.TY - 1.17f);
        const Vec3 P35 = Ahead(b, 35, b.TY + 1.17f);

        // Life gone: a walking bot collapses at once; a spin, kick or hop ends first.
        if (!(b.Zivot > 0)) {
            b.Dying = true;
            if (b.Walking) BotBStartDeath(g, i);
        }

        // Hop timer: the window is the last 1.5 of a cycle of Rvalue + 1.5.
        b.Phase += g.Tools.TimeScale(speed * 0.1f);
        if (b.Rvalue < b.Phase && b.Phase < b.Rvalue + 1.5f) b.HopWindow = true;
        if (b.Phase > b.Rvalue + 1.5f) {
            b.HopWindow = false;
            b.Phase = 0;
        }

        if (BotBGround(g, F35) && (!b.HopWindow || b.Jumping)) {
            // floor ahead and no hop due
        } else if (BotBGround(g, F85)) {
            // note: neither Dying nor Collapsing is tested, so a collapsing bot
            // that sees a gap keeps restarting its hop and slides on (step below).
            if (!b.Jumping && !b.Attacking && !b.Kicking) {
                b.Jumping = true;
                b.Walking = false;
                b.Frame = 0;
            }
        } else {
            // No floor 85 ahead: steer along the edge. Each test takes its own
            // step; floor at M35 turns left, floor at P35 alone or none turns right.
            const bool m = BotBGround(g, M35);
            const bool p = BotBGround(g, P35);
            if (m) b.TY -= g.Tools.TimeScale(b.Rych * speed * 0.06f);
            if (p) b.TY += g.Tools.TimeScale(b.Rych * speed * 0.06f);
            if (m && p) b.TY -= g.Tools.TimeScale(b.Rych * speed * 0.06f);
            if (!m && !p) b.TY += g.Tools.TimeScale(b.Rych * speed * 0.06f);
        }

        if (!b.Dying) {
            const bool busy = b.Attacking || b.Kicking || b.Jumping;
            if (BotReach(g, b) && !busy) {
                b.Attacking = true;
                b.Walking = false;
                b.Frame = 0;
            }
            // The kick box sits on the point 35 ahead; a spin started above wins.
            if (F35.x - 30 <= g.AlienX && g.AlienX <= F35.x + 30 && F35.z - 30 <= g.AlienZ &&
                g.AlienZ <= F35.z + 30 && b.Y <= g.AlienY && g.AlienY <= b.Y + 35 &&
                !b.Attacking && !b.Kicking && !b.Jumping) {
                b.Kicking = true;
                b.Walking = false;
                b.Frame = 0;
            }
        }

        if (!b.Collapsing) StepForward(g, b, b.Rych * speed * 0.5f);

        if (b.Walking) {
            b.Frame += g.Tools.TimeScale(b.Rych * speed * 0.4f);
            AniBotB(g, i, 'w', b);
            if (b.Frame > 22) b.Frame = 0;
        }

        if (b.Attacking && !b.Collapsing) {
            b.Frame += g.Tools.TimeScale(b.Rych * speed * 0.4f);
            StepForward(g, b, b.Rych * speed * 0.4f);
            AniBotB(g, i, 'r', b);
            if (b.Frame > 26) {
                b.Walking = true;
                b.Attacking = false;
                b.Frame = 11;
                BotBStartDeath(g, i);
            }
        }

        if (b.Kicking && !b.Collapsing) {
            b.Frame += g.Tools.TimeScale(b.Rych * speed * 0.28f);
            StepForward(g, b, b.Rych * speed * 0.7f);
            AniBotB(g, i, 'k', b);
            if (b.Frame > 27.5f) {
                b.Walking = true;
                b.Kicking = false;
                b.Frame = 11;
                BotBStartDeath(g, i);
            }
        }

        // The hop is drawn by the model alone; Y never changes.
        if (b.Jumping) {
            b.Frame += g.Tools.TimeScale(b.Rych * speed * 0.2f);
            if (b.Frame < 21) StepForward(g, b, b.Rych * speed * 0.8f);
            AniBotB(g, i, 'j', b);
            if (b.Frame > 28) {
                b.Walking = true;
                b.Jumping = false;
                b.Frame = 0;
                BotBStartDeath(g, i);
            }
        }

        if (b.Collapsing) {
            b.DeathFrame += g.Tools.TimeScale(b.Rych * speed * 0.4f);
            b.Frame = b.DeathFrame;
            AniBotB(g, i, 'd', b);
            b.Attacking = false;
            b.Walking = false;
            b.Jumping = false;
            b.Kicking = false;
            if (b.Frame > 24.5f) b.Active = false;  // stays lying on its last frame
        }
    }
}

void AniBotB(GameState& g, int i, char anim, const Enemy& rec) {
    const auto& h = At(g.EnemyH.botB, i, "EnemyH.botB");
    int shown;
    switch (anim) {
        case 'w': shown = h.walk; break;
        case 'r': shown = h.spin; break;
        case 'k': shown = h.kick; break;
        case 'j': shown = h.hop; break;
        case 'd': shown = h.death; break;
        default: throw engine::Error(std::string("AniBotB: no Bot B animation \"") + anim + "\"");
    }
    enemy::ShowOnlyBotModel(g, {h.hop, h.walk, h.kick, h.death, h.spin}, shown, rec);
}

// note: a bot whose life is gone still hurts while it finishes a spin, kick or hop.
void ColBotB(GameState& g) {
    const int last = LoopEnd(g.BotB, g.BotBLast, "BotB");
    for (int j = 0; j <= last; ++j) {
        const Enemy& b = g.BotB[j];
        if (BotReach(g, b) && !g.AlienHit && b.Active && !b.Collapsing && !g.AlienDead) {
            g.AlienHit = true;
            g.Health -= b.Sila;
        }
    }
}
