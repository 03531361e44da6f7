// The trace's "enemies": per kind, slots 0 to the last index, each with every
// field of its record.
#include <array>

#include "enemies/enemy_trace.h"

namespace {

// Writes one slot as a keyless object, so an array must already be open; fields a kind never uses
// are written too.
void TraceRecord(JsonLine& out, const Enemy& e) {
    out.BeginObject();
    out.Field("X", e.X);
    out.Field("Y", e.Y);
    out.Field("Z", e.Z);
    out.Field("TY", e.TY);
    out.Field("X1", e.X1);
    out.Field("X2", e.X2);
    out.Field("Z1", e.Z1);
    out.Field("Z2", e.Z2);
    out.Field("Frame", e.Frame);
    out.Field("DeathFrame", e.DeathFrame);
    out.Field("Active", e.Active);
    out.Field("HopWindow", e.HopWindow);
    out.Field("Phase", e.Phase);
    out.Field("Rvalue", e.Rvalue);
    out.Field("Jumping", e.Jumping);
    out.Field("Walking", e.Walking);
    out.Field("Attacking", e.Attacking);
    out.Field("Kicking", e.Kicking);
    out.Field("Collapsing", e.Collapsing);
    out.Field("Dying", e.Dying);
    out.Field("Sila", e.Sila);
    out.Field("Dust", e.Dust);
    out.Field("Zivot", e.Zivot);
    out.Field("Rych", e.Rych);
    out.Field("Present", e.Present);
    // In a cuciak the flags mark its stage: Flag1 unfolding, Flag2 the walk cycle, Flag3 death.
    out.Field("Flag1", e.Flag1);
    out.Field("Flag2", e.Flag2);
    out.Field("Flag3", e.Flag3);
    out.Field("Flag4", e.Flag4);
    out.Field("Kedy", e.Kedy);
    // For a golem this is the dust point 45 ahead, which stops following once Present is false.
    out.Field("PX", e.PX);
    out.Field("PY", e.PY);
    out.Field("PZ", e.PZ);
    out.EndObject();
}

// Inactive and dead slots are written as well, so a record's place in the array is its slot
// number.
template <size_t N>
void TraceKind(JsonLine& out, const char* name, const std::array<Enemy, N>& kind, float last) {
    out.BeginArray(name);
    // The cast drops any fraction; a last of -1 leaves the array empty, 2 gives three records.
    const int n = static_cast<int>(last);
    // The second test stops at the array's end if last lies beyond it.
    for (int i = 0; i <= n && i < static_cast<int>(N); ++i) TraceRecord(out, kind[i]);
    out.EndArray();
}

}  // namespace

void TraceEnemies(JsonLine& out, const GameState& g) {
    out.BeginObject("enemies");
    TraceKind(out, "BotA", g.BotA, g.BotALast);
    TraceKind(out, "BotB", g.BotB, g.BotBLast);
    TraceKind(out, "Cuciak", g.Cuciak, g.CuciakLast);
    TraceKind(out, "Golem", g.Golem, g.GolemLast);
    TraceKind(out, "Robot", g.Robot, g.RobotLast);
    TraceKind(out, "Magic", g.Magic, g.MagicLast);
    out.EndObject();
}
