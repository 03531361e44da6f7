// The mesh-building toolkit: a triangle mesh with one texture coordinate per
// vertex, and builders for boxes, lathes (cylinders, cones, spheres), polygon
// extrusions and quads, each with texture coordinates on every face.
//
// Conventions: file space (right-handed, Z up); triangles run counter-clockwise
// seen from outside; texture coordinates are in image space, (0, 0) at the top
// left of the picture and (1, 1) at the bottom right (the writers convert to
// what each format stores).
#pragma once

#include <cstdint>
#include <vector>

#include "vec.h"

namespace assetgen::geo {

// A rectangle of a texture in image space; used to place a part's 0..1
// coordinates into its region of a skin atlas.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    V2 Map(V2 t) const { return {u0 + (u1 - u0) * t.u, v0 + (v1 - v0) * t.v}; }
};

// A rectangle given in pixels of a square skin of `size` pixels.
inline UvRect PixelRect(int x0, int y0, int x1, int y1, int size = 256) {
    float s = static_cast<float>(size);
    return {x0 / s, y0 / s, x1 / s, y1 / s};
}

struct Mesh {
    std::vector<V3> pos;
    std::vector<V2> uv;
    std::vector<uint32_t> idx;  // three per triangle

    uint32_t Vert(V3 p, V2 t);
    void Tri(uint32_t a, uint32_t b, uint32_t c);
    // a, b, c, d counter-clockwise seen from outside.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    void Append(const Mesh& other);
    void Append(const Mesh& other, const Mat& xf);
    Mesh& Transform(const Mat& xf);
    Mesh& MapUv(const UvRect& r);
    // Gives every triangle vertices of its own, for faceted (flat-shaded) looks.
    Mesh& Flat();
    // Swaps the winding of every triangle (a surface seen from the other side).
    Mesh& Flip();

    size_t VertexCount() const { return pos.size(); }
    size_t TriangleCount() const { return idx.size() / 3; }
};

// One quad with explicit corners (counter-clockwise from outside) and corner
// texture coordinates.
void AddQuad(Mesh& m, V3 a, V3 b, V3 c, V3 d, V2 ta, V2 tb, V2 tc, V2 td);

// An axis-aligned box. uvUnit = 0 maps every face to the whole 0..1 square;
// otherwise one texture repeat spans uvUnit units, counted from each face's
// top left corner (so a 50 x 25 side with uvUnit 50 takes the top half).
Mesh Box(V3 lo, V3 hi, float uvUnit = 0);

// Surface of revolution about the Z axis. `profile` holds (radius, height)
// pairs from the bottom of the surface to its top, with the outside to the
// left when walking along it seen from outside (a radius of 0 closes a pole).
// U runs around (0 at startDeg), V along the profile (0 at its last point).
Mesh Lathe(const std::vector<V2>& profile, int segments, float startDeg = 0,
           float endDeg = 360);

// A flat disc facing up (+Z) or down, planar texture coordinates.
Mesh Disc(float radius, float z, int segments, bool facingUp);

// A cylinder or cone frustum from z0 (radius r0) to z1 (radius r1).
Mesh Cylinder(float r0, float r1, float z0, float z1, int segments, bool capBottom,
              bool capTop);

// An ellipsoid centred on the origin.
Mesh Sphere(V3 radii, int segments, int rings);

// A prism from a simple polygon (counter-clockwise seen from above, in the
// X-Y plane) between heights z0 and z1: caps with planar coordinates over the
// outline's bounds, sides with U along the outline and V down the side.
Mesh Extrude(const std::vector<V2>& outline, float z0, float z1);

// Moves every vertex: p += dir(p) * amount(p) along the vertex' direction from
// `centre`; used for lumpy rocks. Shared and seam vertices stay together
// because the displacement only depends on the position.
void DisplaceRadial(Mesh& m, V3 centre, float amplitude, float frequency, uint32_t seed,
                    int octaves = 3);

}  // namespace assetgen::geo
