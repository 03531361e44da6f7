// Telling closed meshes from open ones, so that the faces turned away from
// the eye can be skipped. A mesh made of closed surfaces only shows nothing
// of their far sides to an eye outside it: every point of a face turned away
// is behind a face of the same surface turned towards the eye. Sign boards,
// the shadow and other open shapes show both sides and stay as they are.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/types.h"

namespace engine {

// Whether the triangles (three indices each into `positions`) make closed
// surfaces only. Corners closer than a hundred-thousandth of the mesh's size
// count as one place, so that parts built apart (a side turned into place, a
// lathe's seam) still close. A piece is the triangles joined across edges
// that exactly two of them share; each piece must wind one way throughout
// and, at edges where several pieces meet, run along the edge as often one
// way as the other, and it must enclose a volume. Triangles with two corners
// at one place cover nothing and are left out of the question. When closed,
// `flip` tells for each triangle whether it runs the other way round from
// its piece's outside (counter-clockwise seen from outside, as the readers
// wind them): all of a piece wound inside out, or just the faces of a piece
// wound inwards.
bool ClosedSurface(const std::vector<Vec3>& positions, const std::vector<uint32_t>& indices,
                   std::vector<bool>& flip);

}  // namespace engine
