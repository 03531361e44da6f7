// Looks up, once per level, every mesh, model, particle system and sound that a
// per-frame step selects, and keeps the handles in g.Handles.
#include "world/handles.h"

#include "world/number_names.h"

namespace {

// Turns numbered names into handles in two shapes: arrays indexed like the level's records, with
// -1 past the placed count, and one gapless list of solid meshes drawn from six kinds.
template <size_t N>
void FindMeshes(GameState& g, std::array<int, N>& out, const char* prefix, int count) {
    for (size_t i = 0; i < N; ++i)
        out[i] = static_cast<int>(i) < count
                     ? g.MeshBuilder.Find(NumberedName(prefix, static_cast<float>(i)))
                     : -1;
}

}  // namespace

void CacheLevelHandles(GameState& g) {
    LevelHandles& h = g.Handles;
    FindMeshes(g, h.laser, "laser", static_cast<int>(h.laser.size()));
    FindMeshes(g, h.meshA, "A", g.CountA);
    FindMeshes(g, h.meshF, "F", g.CountF);
    FindMeshes(g, h.meshLekar, "lekar", g.CountLekar);
    for (size_t i = 0; i < h.systemGej.size(); ++i)
        h.systemGej[i] = static_cast<int>(i) < g.CountGejzir
                             ? g.Particle.Find(NumberedName("gej", static_cast<float>(i)))
                             : -1;
    // The list is refilled from the start on each call; entries from solidCount on may be left
    // from an earlier level.
    h.solidCount = 0;
    auto solids = [&](const char* prefix, int count) {
        for (int i = 0; i < count && h.solidCount < static_cast<int>(h.solids.size()); ++i) {
            const int mesh = g.MeshBuilder.Find(NumberedName(prefix, static_cast<float>(i)));
            // A failed lookup takes no place: if S1 is missing among S0 to S2, the list holds S0
            // and S2 and solidCount is 2.
            if (mesh >= 0) h.solids[static_cast<size_t>(h.solidCount++)] = mesh;
        }
    };
    // The order matters once the list is full: kinds further down are left out first.
    solids("S", g.CountS);
    solids("W", g.CountW);
    solids("P", g.CountP);
    solids("A", g.CountA);
    solids("F", g.CountF);
    solids("box", g.CountBox);
    h.tien = g.MeshBuilder.Find("tien");
    h.parch = g.Particle.Find("parch");
    h.alien = g.MD2.Find("alien");
    h.soundWalki = g.Sound.Find("walki");
    h.soundLaser = g.Sound.Find("laser");
    h.soundZasah = g.Sound.Find("zasah");
    h.soundAu = g.Sound.Find("au");
}
