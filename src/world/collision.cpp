// The alien against the level's solid objects: axis-aligned box tests around the
// recorded positions, with fixed half-widths per kind. The walking steps call
// these twice a frame; every amount below is per call.
#include "world/collision.h"

#include <cmath>

#include "core/angles.h"
#include "core/checked_index.h"
#include "engine/trig.h"
#include "world/static_index.h"

namespace {

// (x, z) strictly inside the square of half-width h around the object.
inline bool Within(const ObjRec& o, float h, float x, float z) {
    return x > o.X - h && x < o.X + h && z > o.Z - h && z < o.Z + h;
}

}  // namespace

bool ColiseH(const GameState& g) {
    const float s = engine::Sin(g.AlienAngle);
    const float c = engine::Cos(g.AlienAngle);
    const float px = g.WalkBack ? g.AlienX - 7 * s : g.AlienX + 7 * s;
    const float pz = g.WalkBack ? g.AlienZ - 7 * c : g.AlienZ + 7 * c;
    const float step = g.Tools.TimeScale(3.5f * g.SpeedFactor);
    const float y = g.AlienY;
    bool blocked = false;
    // A tile top at most one step above the feet is walked onto; one 80 or more
    // above them is walked under.
    ForEachNear(g.ObjS, g.LastS, g.GridS, "ObjS", 42, px, pz, [&](const ObjRec& o) {
        if (Within(o, 42, px, pz) && y > o.Y - 80 && y < o.Y - step) blocked = true;
    });
    ForEachNear(g.ObjW, g.LastW, g.GridW, "ObjW", 20, px, pz, [&](const ObjRec& o) {
        if (Within(o, 20, px, pz) && y > o.Y - 80 && y < o.Y - step) blocked = true;
    });
    ForEachNear(g.ObjBox, g.LastBox, g.GridBox, "ObjBox", 35, px, pz, [&](const ObjRec& o) {
        if (Within(o, 35, px, pz) && y > o.Y - 45 && y < o.Y + 45) blocked = true;
    });
    return blocked;
}

float FloorProbe(const GameState& g) { return g.AlienY - g.Tools.TimeScale(4.1f * g.SpeedFactor); }

bool OnTurningPlatform(const GameState& g, const ObjRec& o, float probe) {
    return Within(o, 40, g.AlienX, g.AlienZ) && o.Y - 23 < g.AlienY && probe < o.Y;
}

bool ColiseP(GameState& g) {
    // note: the probe height is taken once, before any object lifts the alien,
    // so when several objects match each one lifts it in turn and the last wins.
    const float probe = FloorProbe(g);
    const bool landing = g.JumpDown || g.Falling;
    bool standing = false;
    const float x = g.AlienX, z = g.AlienZ;
    ForEachNear(g.ObjS, g.LastS, g.GridS, "ObjS", 40, x, z, [&](const ObjRec& o) {
        if (Within(o, 40, x, z) && o.Y - 23 < g.AlienY && probe < o.Y) {
            standing = true;
            if (landing) g.AlienY = o.Y;
        }
    });
    // note: small tiles and turning platforms leave feet that are already within
    // 2 below their top where they are; tiles always lift.
    ForEachNear(g.ObjW, g.LastW, g.GridW, "ObjW", 20, x, z, [&](const ObjRec& o) {
        if (Within(o, 20, x, z) && o.Y - 23 < g.AlienY && probe < o.Y) {
            standing = true;
            if (o.Y - 2 > g.AlienY && landing) g.AlienY = o.Y;
        }
    });
    for (int i = 0, last = LoopEnd(g.ObjF, g.LastF, "ObjF"); i <= last; ++i) {
        const ObjRec& o = g.ObjF[i];
        if (OnTurningPlatform(g, o, probe)) {
            standing = true;
            // note: the turn per call is about the platform's own turn per frame
            // (2 / 57.3 radians against 2 degrees), and the walking steps call this
            // twice a frame, so the alien turns about twice as fast as the platform.
            g.AlienAngle += g.Tools.TimeScale(g.SpeedFactor * 2 / kDegPerRad);
            if (o.Y - 2 > g.AlienY && landing) g.AlienY = o.Y;
        }
    }
    return standing;
}

PlatformContact ColiseA(GameState& g) {
    const float probe = g.AlienY - g.Tools.TimeScale(4 * g.SpeedFactor);
    PlatformContact contact;
    for (int i = 0, last = LoopEnd(g.ObjA, g.LastA, "ObjA"); i <= last; ++i) {
        const ObjRec& o = g.ObjA[i];
        if (!(Within(o, 40, g.AlienX, g.AlienZ) && o.Y - 10 < g.AlienY && probe < o.Y)) continue;
        g.AlienY = o.Y;
        // note: a rising alien is pulled onto the top but not reported standing,
        // so the jump goes on from there.
        if (!g.JumpUp) contact.standing = true;
        if (g.JumpDown || g.Falling) {
            g.JumpUp = false;
            g.JumpDown = false;
            g.Falling = false;
            g.JumpPhase = 0;
            contact.landed = true;  // nothing below reads Landing, so the caller starts it
        }
        // Half the platform's step per call; the two calls of a frame carry the
        // alien as far as the platform moves in it.
        const float carry = g.Tools.TimeScale(0.75f * g.SpeedFactor);
        if (o.XMin != o.XMax) g.AlienX += o.XUp ? carry : -carry;
        if (o.YMin != o.YMax) g.AlienY += o.YUp ? carry : -carry;
        if (o.ZMin != o.ZMax) g.AlienZ += o.ZUp ? carry : -carry;
    }
    return contact;
}
