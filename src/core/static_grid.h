// A uniform grid over X and Z of one store of objects that do not move during
// a level (tiles, small tiles, boxes): each cell lists, in ascending index
// order, the objects whose square of half-width `reach` touches it. A point
// test then looks at one cell instead of the whole store and still meets the
// objects in store order, so a rule where the last match wins gives the same
// result as the full scan.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

struct ObjRec;

class StaticGrid {
public:
    // Builds the grid over objects 0..last; keeps its buffers between levels.
    void Build(const ObjRec* objects, int16_t last, float reach);

    // Whether the grid stands for objects 0..last and answers tests of half-width h.
    bool Serves(int16_t last, float h) const { return builtFor_ == last && h <= reach_; }

    // The objects whose square may hold (x, z): indices in ascending order,
    // with the lowest and highest Y among them (+inf and -inf when there are
    // none), so a test of height can pass over the whole cell at once.
    struct Range {
        const int16_t* first;
        const int16_t* last;
        float yMin = std::numeric_limits<float>::infinity();
        float yMax = -std::numeric_limits<float>::infinity();
        const int16_t* begin() const { return first; }
        const int16_t* end() const { return last; }
    };
    Range Near(float x, float z) const;

private:
    struct Cell {
        uint32_t first = 0, end = 0;  // into items_
        float yMin = std::numeric_limits<float>::infinity();
        float yMax = -std::numeric_limits<float>::infinity();
    };
    static constexpr float kCell = 50;  // the spacing of neighbouring tiles
    // Building and looking up both map a coordinate to its cell with this one
    // product, which keeps order, so a point inside a square finds a cell the
    // square was entered in.
    static constexpr float kPerCell = 1 / kCell;
    int16_t builtFor_ = -2;  // -2: never built
    float reach_ = 0;
    float x0_ = 0, z0_ = 0;
    int nx_ = 0, nz_ = 0;
    std::vector<Cell> cells_;  // nx * nz, row by row along X
    size_t CellAt(int cx, int cz) const {
        return static_cast<size_t>(cz) * static_cast<size_t>(nx_) + static_cast<size_t>(cx);
    }
    std::vector<int16_t> items_;
};
