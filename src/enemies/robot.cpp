// Robot: walks its rectangle steering towards the alien; when the alien stands
// in the corridor in front of it, it stops and strikes four times, each strike
// with its own sound. Shot down, it collapses and stays lying.
#include <cmath>

#include "core/angles.h"
#include "core/math_helpers.h"
#include "enemies/enemy_common.h"
#include "enemies/walkers.h"
#include "engine/trig.h"

using enemy::ProbeOutside;
using enemy::StepForward;

namespace {

// The corridor: points 50, 90 and 135 ahead, each a box 22 to the side and 50
// up and down from the spawn height (strict). All three are always computed,
// so PX, PZ hold the point at 135 afterwards.
bool AlienInCorridor(const GameState& g, Enemy& r) {
    bool any = false;
    for (float d : {50.0f, 90.0f, 135.0f}) {
        r.PX = r.X + d * engine::Sin(r.TY);
        r.PZ = r.Z + d * engine::Cos(r.TY);
        if (r.PX - 22 < g.AlienX && g.AlienX < r.PX + 22 && r.PZ - 22 < g.AlienZ &&
            g.AlienZ < r.PZ + 22 && r.PY - 50 < g.AlienY && g.AlienY < r.PY + 50)
            any = true;
    }
    return any;
}

struct StrikeWindow {
    float from, to;
    bool Enemy::*flag;
};
constexpr StrikeWindow kStrikes[4] = {
    {61, 62, &Enemy::Flag1}, {63, 64, &Enemy::Flag2}, {65, 66, &Enemy::Flag3}, {67, 68, &Enemy::Flag4}};

}  // namespace

void ChodzaRobotov(GameState& g) {
    const int last = LoopEnd(g.Robot, g.RobotLast, "Robot");
    for (int i = 0; i <= last; ++i) {
        Enemy& r = g.Robot[i];
        if (!r.Present) continue;
        const float speed = g.SpeedFactor;

        if (!(r.Zivot > 0)) {  // collapse, frames 86-113
            r.Walking = false;
            if (r.Frame < 86) r.Frame = 86;
            if (r.Frame > 113) {
                r.Present = false;
                r.Frame = 113;
            }
            // note: so the last pass shows it a fraction past 113, and it stays so
            r.Frame += g.Tools.TimeScale(r.Rych * speed * 0.75f);
        }

        g.MD2.SelectModel(At(g.EnemyH.robot, i, "EnemyH.robot"));
        g.MD2.SetModelPosition(g.Helper.Vector3(r.X, r.Y, r.Z));
        g.MD2.SetModelRotation(g.Helper.Vector3(0, r.TY * kDegPerRad, 0));
        g.MD2.SetFrame(0, 1, r.Frame);

        if (r.Walking) {
            StepForward(g, r, r.Rych * speed);
            r.Frame += g.Tools.TimeScale(r.Rych * speed * 1.1f);
            const float s = g.Tools.TimeScale(r.Rych * speed * 0.065f);
            if (ProbeOutside(r)) {
                r.TY += s;
            } else {
                // note: a is the bearing of last pass's corridor point, so the robot
                // steers until that point and the alien agree within 0.2; neither
                // bearing wraps, so it may take the long way round.
                const float a = Bearing({r.X, r.Z}, {r.PX, r.PZ});
                const float b = Bearing({r.X, r.Z}, {g.AlienX, g.AlienZ});
                if (a + 0.2f > b) r.TY -= s;
                if (a - 0.2f < b) r.TY += g.Tools.TimeScale(r.Rych * speed * 0.065f);
            }
            AlienPrekaza(g, i);
            if (r.Frame > 50 && !r.Attacking) r.Frame = 11;  // the walk loops over 11-50
        }

        if (r.Zivot > 0 && r.Attacking) {
            r.Walking = false;
            r.Frame += g.Tools.TimeScale(r.Rych * speed * 0.4f);
            if (r.Frame < 59) r.Frame += g.Tools.TimeScale(r.Rych * speed * 1.2f);  // wind-up
            // note: a window that one large frame step jumps over is skipped.
            for (int k = 0; k < 4; ++k) {
                const StrikeWindow& w = kStrikes[k];
                if (r.Frame > w.from && r.Frame < w.to) {
                    g.Sound.SelectSound(g.EnemyH.robotSound[static_cast<size_t>(k)]);
                    if (!(r.*w.flag)) {
                        ColRobot(g);
                        g.Sound.StopSound();
                        g.Sound.PlaySound(false, true);
                        r.*w.flag = true;
                    }
                }
            }
            if (r.Frame > 70) {
                r.Flag1 = r.Flag2 = r.Flag3 = r.Flag4 = false;
                AlienPrekazaUtok(g, i);
            }
        }
    }
}

void AlienPrekaza(GameState& g, int i) {
    Enemy& r = At(g.Robot, i, "Robot");
    if (AlienInCorridor(g, r)) {
        r.Frame = 50;
        r.Attacking = true;
        r.Walking = false;
    }
}

void AlienPrekazaUtok(GameState& g, int i) {
    Enemy& r = At(g.Robot, i, "Robot");
    if (AlienInCorridor(g, r)) {
        r.Frame = 60.5f;  // the series repeats from just before the first strike
        r.Attacking = true;
        r.Walking = false;
    } else {
        r.Frame = 0;
        r.Walking = true;
        r.Attacking = false;
    }
}

// note: every robot's corridor is tested, not only the striking one's, and
// Present is not; each robot's PX, PZ end on its point at 135.
void ColRobot(GameState& g) {
    const int last = LoopEnd(g.Robot, g.RobotLast, "Robot");
    for (int j = 0; j <= last; ++j) {
        Enemy& r = g.Robot[j];
        if (AlienInCorridor(g, r) && r.Zivot > 0 && !g.AlienHit && !g.AlienDead) {
            g.AlienHit = true;
            g.Health -= r.Sila;
        }
    }
}
