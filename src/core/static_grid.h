// A uniform grid over X and Z of one store of objects that do not move during
// a level (tiles, small tiles, boxes): each cell lists, in ascending index
// order, the objects whose square of half-width `reach` touches it. A point
// test then looks at one cell instead of the whole store and still meets the
// objects in store order, so a rule where the last match wins gives the same
// result as the full scan.
#pragma once

#include <cstdint>
#include <vector>

struct ObjRec;

class StaticGrid {
public:
    // Builds the grid over objects 0..last; keeps its buffers between levels.
    void Build(const ObjRec* objects, int16_t last, float reach);

    // Whether the grid stands for objects 0..last and answers tests of half-width h.
    bool Serves(int16_t last, float h) const { return builtFor_ == last && h <= reach_; }

    // The objects whose square may hold (x, z): indices in ascending order.
    struct Range {
        const int16_t* first;
        const int16_t* last;
        const int16_t* begin() const { return first; }
        const int16_t* end() const { return last; }
    };
    Range Near(float x, float z) const;

private:
    static constexpr float kCell = 50;  // the spacing of neighbouring tiles
    int16_t builtFor_ = -2;             // -2: never built
    float reach_ = 0;
    float x0_ = 0, z0_ = 0;
    int nx_ = 0, nz_ = 0;
    std::vector<uint32_t> start_;  // nx * nz + 1 offsets into items_
    std::vector<int16_t> items_;
};
