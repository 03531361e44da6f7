// Keyboard and mouse once a frame: walk and turn requests, the jump take-off,
// firing, the hidden combination and slow motion with the pitch of every sound.
// Also the four movement steps that act on those requests.
#include "player/input.h"

#include <cmath>

#include "content/alien_frames.h"
#include "engine/scancodes.h"
#include "engine/trig.h"
#include "player/jump.h"
#include "player/jump_flags.h"
#include "weapons/shots.h"
#include "world/collision.h"

namespace {

namespace key = engine::key;
namespace frames = content::alien;

// The hidden combination: V, L and K held together.
constexpr int kComboKeys[3] = {key::V, key::L, key::K};

// The moving-platform test; a jump or fall that ended on a platform starts the
// landing animation.
bool OnMovingPlatform(GameState& g) {
    const PlatformContact contact = ColiseA(g);
    if (contact.landed) DopadStart(g);
    return contact.standing;
}

void WalkRequests(GameState& g) {
    const bool up = g.Control.KeyDown(key::Up);
    const bool down = g.Control.KeyDown(key::Down);
    const bool noJump = !AnyJump(g);
    if (up && !down) {
        g.WalkFwd = true;
        g.WalkBack = false;
        if (noJump) {
            if (!g.WalkAnim) {
                g.WalkAnim = true;
                g.AlienFrame = frames::kWalkStart.first;
            }
            g.Landing = false;
        }
    } else if (down && !up) {
        g.WalkBack = true;
        g.WalkFwd = false;
        if (noJump) {
            if (!g.WalkAnim) {
                g.WalkAnim = true;
                g.AlienFrame = frames::kWalkStop.last;  // walking backward starts here
            }
            g.Landing = false;
        }
    } else if (up && down) {
        // note: both arrows walk backward and leave the walk animation as it is.
        g.WalkBack = true;
        g.WalkFwd = false;
        if (noJump) g.Landing = false;
    } else {
        g.WalkFwd = false;
        g.WalkBack = false;
        g.WalkAnim = false;
        const bool released = (g.UpBefore && !g.UpNow) || (g.DownBefore && !g.DownNow);
        if (released && noJump && !g.Landing) {
            // note: the walk-stop runs back to the start of the cycle from frame
            // 72 or less, on to its end from above 72.
            if (g.AlienFrame <= frames::kWalkStopTurn) g.WalkStopBack = true;
            else g.WalkStopFwd = true;
        }
    }
}

// note: whichever branch runs, the pitch of every sound is written again in
// every frame.
void SlowMotion(GameState& g, bool wanted) {
    const int count = g.Sound.GetSoundCount();
    if (wanted && g.SlowMo > 0) {
        g.SpeedFactor = 1.0f;
        g.SlowMo -= g.Tools.TimeScale(0.4f);  // may end slightly below 0
        for (int i = 0; i <= count; ++i) {
            g.Sound.SelectSoundByIndex(i);
            g.Sound.SetSoundFrequency(7000);
        }
        return;
    }
    g.SpeedFactor = AnyJump(g) ? 2.3f : 2.4f;
    for (int i = 0; i <= count; ++i) {
        if (i >= static_cast<int>(g.SoundFreq.size()))
            throw engine::Error("more sounds are loaded than the frequency table holds (" +
                                std::to_string(g.SoundFreq.size()) + ")");
        g.Sound.SelectSoundByIndex(i);
        g.Sound.SetSoundFrequency(std::lrint(g.SoundFreq[i]));
    }
}

// One walking step along the heading, forward (+1) or backward (-1); walking
// off an edge starts a fall.
void Walk(GameState& g, bool requested, float direction) {
    const bool blocked = ColiseH(g);
    if (!blocked && requested) {
        const float step = g.Tools.TimeScale(g.SpeedFactor * 2.2f);
        g.AlienX += direction * step * engine::Sin(g.AlienAngle);
        g.AlienZ += direction * step * engine::Cos(g.AlienAngle);
    }
    const bool onTile = ColiseP(g);
    const bool onPlatform = OnMovingPlatform(g);
    if (!onTile && !onPlatform && !AnyJump(g)) g.Falling = true;
}

}  // namespace

void KeyDo(GameState& g) {
    // note: mouse turning is a per-frame step, not scaled by the frame time.
    const engine::MouseRecord mouse = g.Control.ReadMouse(true);
    if (g.Health > 0) {
        if (g.MouseDivisor == 0) throw engine::Error("the mouse turning divisor is 0 (setup.txt)");
        g.AlienAngle += static_cast<float>(mouse.dx) / g.MouseDivisor;
    }

    g.UpNow = g.Control.KeyDown(key::Up);
    g.DownNow = g.Control.KeyDown(key::Down);
    WalkRequests(g);
    g.UpBefore = g.UpNow;
    g.DownBefore = g.DownNow;

    g.TurnRight = g.Control.KeyDown(key::Right);
    g.TurnLeft = g.Control.KeyDown(key::Left);

    if ((g.Control.KeyDown(key::Space) || mouse.button[1] != 0) && !AnyJump(g)) {
        // A moving platform gives the higher take-off lift. note: the lift is
        // one frame's worth, so it depends on the frame time.
        const bool onPlatform = OnMovingPlatform(g);
        const float lift = onPlatform ? g.Tools.TimeScale(g.SpeedFactor * 4.1f)
                                      : g.Tools.TimeScale(g.SpeedFactor * 2.9f);
        g.JumpUp = true;
        g.AlienFrame = frames::kJump.first;
        g.Landing = false;
        g.AlienY += lift;
    }

    if (g.ShotCooldown == 0 && g.Health > 0 &&
        (g.Control.KeyDown(key::M) || mouse.button[0] != 0)) {
        StrelaFire(g);
        g.Sound.SelectSound(g.Handles.soundLaser);
        g.Sound.StopSound();
        g.Sound.PlaySound(false, true);
        if (g.ShotCooldown == 0) g.ShotCooldown = g.ShotInterval;
    }

    if (g.Control.KeyDown(kComboKeys[0]) && g.Control.KeyDown(kComboKeys[1]) &&
        g.Control.KeyDown(kComboKeys[2])) {
        g.Health += 1;
        g.SlowMo += 1;
    }

    SlowMotion(g, g.Control.KeyDown(key::RShift) || mouse.button[2] != 0);
}

void Nahor(GameState& g) { Walk(g, g.WalkFwd, 1); }

void Nadol(GameState& g) { Walk(g, g.WalkBack, -1); }

void Doprava(GameState& g) {
    if (g.TurnRight) g.AlienAngle += g.Tools.TimeScale(g.SpeedFactor * 0.07f);
}

void Dolava(GameState& g) {
    if (g.TurnLeft) g.AlienAngle -= g.Tools.TimeScale(g.SpeedFactor * 0.07f);
}
