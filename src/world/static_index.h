// The level's static objects indexed by place: tiles, small tiles and boxes
// never move during a level, so a grid built once lets every point test
// (walls, floors, the camera's spot, shots, the shadow, Bot B's ground) look at
// the objects near the point only. Tests meet the objects in store order, so
// results are exactly those of the full scan, including which match wins.
#pragma once

#include <array>

#include "core/checked_index.h"
#include "core/game_state.h"

// The largest half-width any point test uses per store.
constexpr float kTileReach = 42;
constexpr float kSmallTileReach = 20;
constexpr float kBoxReach = 35;

// Builds the three grids for the level as placed; call once its last indices
// are set, before the frame loop.
void BuildStaticIndex(GameState& g);

// Calls visit(i) for each object i of the store that may lie within h of
// (x, z), in ascending order: from the grid when it was built for this store
// and serves h, else every object 0..last.
template <size_t N, typename Visit>
void ForEachNear(const std::array<ObjRec, N>& store, int16_t last, const StaticGrid& grid, const char* what,
                 float h, float x, float z, Visit&& visit) {
    if (grid.Serves(last, h)) {
        for (const int16_t i : grid.Near(x, z)) visit(store[static_cast<size_t>(i)]);
        return;
    }
    for (int i = 0, end = LoopEnd(store, last, what); i <= end; ++i) visit(store[static_cast<size_t>(i)]);
}
