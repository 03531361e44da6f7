/*
 * Passes each store's inclusive last index, not its count, with the reach that bounds
 * ForEachNear's grid lookups.
 */
#include "world/static_index.h"

void BuildStaticIndex(GameState& g) {
    g.GridS.Build(g.ObjS.data(), LoopEnd(g.ObjS, g.LastS, "ObjS"), kTileReach);
    g.GridW.Build(g.ObjW.data(), LoopEnd(g.ObjW, g.LastW, "ObjW"), kSmallTileReach);
    g.GridBox.Build(g.ObjBox.data(), LoopEnd(g.ObjBox, g.LastBox, "ObjBox"), kBoxReach);
}
