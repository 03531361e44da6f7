// The world's part of the per-frame trace: where the moving platforms and the
// pick-ups are.
#include "world/world_trace.h"

#include "core/checked_index.h"

// Appends two arrays to the caller's JSON line and leaves the game state unchanged; every entry
// carries its store index, so one object can be followed from frame to frame.
void TraceWorld(JsonLine& out, const GameState& g) {
    out.BeginArray("platforms");
    // The bound is itself visited: 0 gives one entry.
    for (int i = 0, last = LoopEnd(g.ObjA, g.LastA, "ObjA"); i <= last; ++i) {
        const ObjRec& o = g.ObjA[i];
        out.BeginObject();
        out.Field("i", i);
        out.Field("X", o.X);
        out.Field("Y", o.Y);
        out.Field("Z", o.Z);
        out.EndObject();
    }
    out.EndArray();
    out.BeginArray("pickups");
    for (int i = 0, last = LoopEnd(g.ObjLekar, g.LastLekar, "ObjLekar"); i <= last; ++i) {
        const LekarRec& o = g.ObjLekar[i];
        out.BeginObject();
        out.Field("i", i);
        out.Field("X", o.X);
        out.Field("Y", o.Y);
        out.Field("Z", o.Z);
        out.EndObject();
    }
    out.EndArray();
}
