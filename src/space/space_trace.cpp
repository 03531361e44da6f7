// The space flight's part of the per-frame trace: its state table, written
// only while SpaceGame runs.
#include "space/space_trace.h"
#include "space/space_game.h"

void TraceSpace(JsonLine& out, const GameState& g) {
    if (!g.Space) return;
    const SpaceState& s = *g.Space;
    out.BeginObject("space");
    out.Field("running", s.running);
    out.Field("FlightTime", s.FlightTime);
    out.Field("ShipX", s.ShipX);
    out.Field("ShipDrift", s.ShipDrift);
    out.Field("AsteroidSpeed", s.AsteroidSpeed);
    out.BeginArray("AsteroidPos");
    for (const Vec3& p : s.AsteroidPos) {
        out.BeginObject();
        out.Field("x", p.x);
        out.Field("y", p.y);
        out.Field("z", p.z);
        out.EndObject();
    }
    out.EndArray();
    out.Field("ShipHit", s.ShipHit);
    out.Field("HitTime", s.HitTime);
    out.Field("FlightWon", s.FlightWon);
    out.EndObject();
}
