// Telling closed pieces of a mesh from open ones, so that the faces turned
// away from the eye can be skipped. A closed surface shows nothing of its far
// side to an eye outside it: every point of a face turned away is behind a
// face of the same surface turned towards the eye. Sign boards, the shadow
// and other open shapes show both sides and stay as they are.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/types.h"

namespace engine {

// Which triangles (three indices each into `positions`) lie on closed
// pieces of surface. Corners closer than a hundred-thousandth of the mesh's
// size count as one place, so that parts built apart (a side turned into
// place, a lathe's seam) still close. A piece is the triangles joined across
// edges that exactly two of them share (see FindPieces); it counts as closed
// when it winds one way throughout, runs along each edge where several
// pieces meet as often one way as the other, and encloses a volume.
// `closed` tells this for each triangle (one with two corners at one place
// covers nothing and counts as closed, as it shows nothing either way), and
// `flip`, for those, whether it runs the other way round from its piece's
// outside (counter-clockwise seen from outside, as the readers wind them):
// all of a piece wound inside out, or just the faces of a piece wound
// inwards. Returns whether any piece is closed.
bool ClosedPieces(const std::vector<Vec3>& positions, const std::vector<uint32_t>& indices,
                  std::vector<bool>& closed, std::vector<bool>& flip);

// The pieces of triangles (three indices each into `place`, which tells
// each corner's place: corners with one place are one point of the
// surface), found from how they join alone. A piece is the triangles joined
// across edges that exactly two of them share. It is closed when it winds one
// way throughout, has no edge that an odd number of triangles share, and runs
// along each edge where several pieces meet as often one way as the other;
// whether it encloses a volume is for the caller to tell from its positions.
// Triangles with two corners at one place cover nothing and belong to no
// piece.
struct SurfacePieces {
    static constexpr uint32_t kNone = UINT32_MAX;
    std::vector<uint32_t> pieceOf;  // each triangle's piece, or kNone
    std::vector<bool> flip;  // each triangle: wound the other way from its piece's first triangle
    std::vector<uint32_t> first;  // each piece's first triangle
    std::vector<bool> closed;  // each piece
};
SurfacePieces FindPieces(const std::vector<uint32_t>& place, const std::vector<uint32_t>& indices);

// a . (b x c) in double: six times the signed volume of the tetrahedron of
// the origin and the triangle. Summed over a closed piece (about one of its
// corners, to keep the rounding small), it is below zero when the piece is
// wound outwards (counter-clockwise seen from outside, in the engine's
// left-handed frame).
inline double Triple(const Vec3& a, const Vec3& b, const Vec3& c) {
    const double bx = b.x, by = b.y, bz = b.z, cx = c.x, cy = c.y, cz = c.z;
    return a.x * (by * cz - bz * cy) + a.y * (bz * cx - bx * cz) + a.z * (bx * cy - by * cx);
}
// Each piece's sum of triple products (turned triangles, SurfacePieces::flip,
// counted the other way round) about its first corner, for the pieces
// `wanted` marks; `lo` and `hi`, when given, take their boxes.
void PieceVolumes(const std::vector<Vec3>& positions, const std::vector<uint32_t>& indices, const SurfacePieces& pieces,
                  const std::vector<uint8_t>& wanted, std::vector<double>& volume, std::vector<Vec3>* lo = nullptr,
                  std::vector<Vec3>* hi = nullptr);
// Whether a piece with that sum and box encloses a volume rather than being
// flat (two faces back to back), whose sum is rounding.
bool EnclosesVolume(double tripleSum, const Vec3& lo, const Vec3& hi);

}  // namespace engine
