// Which positions of a mesh lie at one place: corners of faces built apart (a
// seam in the texture coordinates, a side turned into place, a lathe's seam)
// that count as one point of the surface, for the shading and for telling
// closed pieces.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/types.h"

namespace engine {

// Each position's first position at the same place. With `tolerance` 0 that
// is the same coordinates bit for bit (-0 and 0 are one), so that seams in the
// texture coordinates do not show as seams in the shading. Otherwise it is
// the first of the positions kept so far within `tolerance` on every axis,
// looked up in the neighbouring cells of a grid of that size; a position that
// finds none is kept. The caller keeps the grid's cells within 64 bits.
std::vector<uint32_t> WeldPositions(const std::vector<Vec3>& positions, float tolerance = 0);

}  // namespace engine
