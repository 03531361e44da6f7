#include "core/trace.h"

// Filled in with this subsystem's trace fields.
void TraceSpace(JsonLine& out, const GameState& g) {
    (void)out;
    (void)g;
}
