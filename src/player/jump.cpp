// The jump: one angle drives a rise and a descent along a cosine, then a fall
// at constant speed until a landing. Take-off is in KeyDo. The three phases run
// in this order every update, so a phase that ends hands over in the same frame.
#include "player/jump.h"

#include <cmath>

#include "engine/trig.h"
#include "world/collision.h"

namespace {

void Land(GameState& g) {
    g.JumpUp = false;
    g.JumpDown = false;
    g.Falling = false;
    g.Landing = true;
    g.JumpPhase = 0;
    DopadStart(g);
}

}  // namespace

void Skok1(GameState& g) {
    if (!g.JumpUp) return;
    g.AlienY += g.Tools.TimeScale(g.SpeedFactor * 4) * engine::Cos(g.JumpPhase);
    // The hand-over angles are compared as the decimals they are: the float
    // nearest 3.14 lies just above it and already counts as past it.
    if (g.JumpPhase > 1.56) {
        g.JumpUp = false;
        g.JumpDown = true;
    }
    g.JumpPhase += g.Tools.TimeScale(g.SpeedFactor * 0.07f);
}

void Skok2(GameState& g) {
    if (!g.JumpDown) return;
    g.AlienY += g.Tools.TimeScale(g.SpeedFactor * 4) * engine::Cos(g.JumpPhase);  // cos < 0 here
    if (g.JumpPhase > 3.14) {
        g.Falling = true;
        g.JumpDown = false;
    }
    if (ColiseP(g)) Land(g);
    // note: the phase advances also in the frame of a landing, so a landing in
    // this phase leaves one increment in JumpPhase.
    g.JumpPhase += g.Tools.TimeScale(g.SpeedFactor * 0.07f);
}

void skok3(GameState& g) {
    if (!g.Falling) return;
    g.AlienY -= g.Tools.TimeScale(g.SpeedFactor * 4);
    if (ColiseP(g)) Land(g);
}

void DopadStart(GameState& g) { g.Landing = true; }
