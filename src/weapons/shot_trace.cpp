// The shots' part of the per-frame trace: every slot in flight.
#include "weapons/shot_trace.h"

#include "core/checked_index.h"

// Writes one array with an object per active slot, so the array is empty when no shot is flying.
void TraceShots(JsonLine& out, const GameState& g) {
    out.BeginArray("shots");
    for (int i = 0, last = LoopEnd(g.Strely, g.StrelaLast, "Strely"); i <= last; ++i) {
        const StrelaRec& s = g.Strely[i];
        if (!s.Active) continue;
        out.BeginObject();
        // Idle slots are skipped, so the position in the array does not give the slot.
        out.Field("i", i);
        out.Field("X", s.X);
        out.Field("Y", s.Y);
        out.Field("Z", s.Z);
        out.Field("Angle", s.Angle);
        out.Field("Damage", s.Damage);
        out.EndObject();
    }
    out.EndArray();
}
