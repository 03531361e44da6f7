// The mesh-building toolkit: vertices, triangles, transforms and the primitive
// builders used by every mesh and creature of the asset set.
#include "mesh_kit.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace assetgen::geo {

// ---- noise ------------------------------------------------------------------

namespace {

// Builders append positions, texture coordinates and indices to a Mesh, whose methods then move,
// remap or split them. Triangles run counter-clockwise seen from outside, so Append and Transform
// reverse them when a matrix mirrors. Lathe makes the walls of Cylinder and the whole of Sphere,
// while Extrude takes its caps from Triangulate and its walls from AddQuad. DisplaceRadial
// roughens a finished mesh with Fbm3, which sums layers of Noise3; the hash depends only on cell
// and seed, so a shape repeats exactly.
uint32_t Hash(int x, int y, int z, uint32_t seed) {
    uint32_t h = seed * 0x27D4EB2Du;
    h ^= static_cast<uint32_t>(x) * 0x8DA6B343u;
    h ^= static_cast<uint32_t>(y) * 0xD8163841u;
    h ^= static_cast<uint32_t>(z) * 0xCB1AB31Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

float Lattice(int x, int y, int z, uint32_t seed) {
    // The top 24 bits fit a float exactly and map to -1 up to just below 1.
    return static_cast<float>(Hash(x, y, z, seed) >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

float Noise3(V3 p, uint32_t seed) {
    // Floor rather than truncation keeps cells even below zero: -0.25 lies in cell -1 at fraction
    // 0.75.
    float fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy), iz = static_cast<int>(fz);
    // The smoothed fraction is level at both ends, so no creases show where cells meet.
    float tx = Smooth(p.x - fx), ty = Smooth(p.y - fy), tz = Smooth(p.z - fz);
    float c[2][2][2];
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b)
            for (int d = 0; d < 2; ++d) c[a][b][d] = Lattice(ix + a, iy + b, iz + d, seed);
    float x00 = Lerp(c[0][0][0], c[1][0][0], tx), x10 = Lerp(c[0][1][0], c[1][1][0], tx);
    float x01 = Lerp(c[0][0][1], c[1][0][1], tx), x11 = Lerp(c[0][1][1], c[1][1][1], tx);
    return Lerp(Lerp(x00, x10, ty), Lerp(x01, x11, ty), tz);
}

float Fbm3(V3 p, uint32_t seed, int octaves) {
    float sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * Noise3(p, seed + static_cast<uint32_t>(o) * 101u);
        // Dividing by the summed amplitudes keeps the result within -1..1; three octaves sum to
        // 1.75. At least one octave is needed, or this stays zero.
        norm += amp;
        amp *= 0.5f;
        // A factor slightly off 2 keeps the grids of successive octaves from lining up away from
        // the origin.
        p = p * 2.03f;
    }
    return sum / norm;
}

// ---- mesh -------------------------------------------------------------------

uint32_t Mesh::Vert(V3 p, V2 t) {
    // Positions and texture coordinates grow together, because one index serves both.
    pos.push_back(p);
    uv.push_back(t);
    return static_cast<uint32_t>(pos.size() - 1);
}

void Mesh::Tri(uint32_t a, uint32_t b, uint32_t c) {
    idx.push_back(a);
    idx.push_back(b);
    idx.push_back(c);
}

void Mesh::Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    // The corners go around the face in order, and the split runs from a to c.
    Tri(a, b, c);
    Tri(a, c, d);
}

void Mesh::Append(const Mesh& other) { Append(other, Mat{}); }

void Mesh::Append(const Mesh& other, const Mat& xf) {
    // Taken before anything is added: with 100 vertices present, the other mesh's index 3 becomes
    // 103.
    uint32_t base = static_cast<uint32_t>(pos.size());
    for (size_t i = 0; i < other.pos.size(); ++i) {
        pos.push_back(xf.Apply(other.pos[i]));
        uv.push_back(other.uv[i]);
    }
    bool flip = xf.Mirrors();
    for (size_t i = 0; i + 2 < other.idx.size(); i += 3) {
        if (flip)
            Tri(base + other.idx[i], base + other.idx[i + 2], base + other.idx[i + 1]);
        else
            Tri(base + other.idx[i], base + other.idx[i + 1], base + other.idx[i + 2]);
    }
}

Mesh& Mesh::Transform(const Mat& xf) {
    for (V3& p : pos) p = xf.Apply(p);
    if (xf.Mirrors()) Flip();
    return *this;
}

Mesh& Mesh::MapUv(const UvRect& r) {
    // Works in place, so a second call would map the already mapped coordinates again.
    for (V2& t : uv) t = r.Map(t);
    return *this;
}

Mesh& Mesh::Flat() {
    Mesh out;
    out.pos.reserve(idx.size());
    out.uv.reserve(idx.size());
    // Each triangle gets three vertices of its own, so nothing is shared across edges; a box goes
    // from 24 vertices to 36.
    for (uint32_t i : idx) out.idx.push_back(out.Vert(pos[i], uv[i]));
    *this = std::move(out);
    return *this;
}

Mesh& Mesh::Flip() {
    for (size_t i = 0; i + 2 < idx.size(); i += 3) std::swap(idx[i + 1], idx[i + 2]);
    return *this;
}

// ---- builders ---------------------------------------------------------------

void AddQuad(Mesh& m, V3 a, V3 b, V3 c, V3 d, V2 ta, V2 tb, V2 tc, V2 td) {
    uint32_t ia = m.Vert(a, ta), ib = m.Vert(b, tb), ic = m.Vert(c, tc), id = m.Vert(d, td);
    m.Quad(ia, ib, ic, id);
}

namespace {

// Face corners a (bottom left), b (bottom right), c (top right), d (top left)
// as seen from outside; texture coordinates from the top left corner.
void BoxFace(Mesh& m, V3 a, V3 b, V3 c, V3 d, float uvUnit) {
    float w = 1, h = 1;
    if (uvUnit > 0) {
        // Without a unit the picture covers the face once; with unit 2, a side 6 long repeats it
        // three times.
        w = Length(b - a) / uvUnit;
        h = Length(d - a) / uvUnit;
    }
    AddQuad(m, a, b, c, d, {0, h}, {w, h}, {w, 0}, {0, 0});
}

}  // namespace

Mesh Box(V3 lo, V3 hi, float uvUnit) {
    Mesh m;
    const float lx = lo.x, ly = lo.y, lz = lo.z, hx = hi.x, hy = hi.y, hz = hi.z;
    // Each face has its own four vertices, so texture coordinates can differ at shared edges. lo
    // must be below hi on each axis for the faces to point outward.
    BoxFace(m, {hx, ly, lz}, {hx, hy, lz}, {hx, hy, hz}, {hx, ly, hz}, uvUnit);  // +X
    BoxFace(m, {lx, hy, lz}, {lx, ly, lz}, {lx, ly, hz}, {lx, hy, hz}, uvUnit);  // -X
    BoxFace(m, {hx, hy, lz}, {lx, hy, lz}, {lx, hy, hz}, {hx, hy, hz}, uvUnit);  // +Y
    BoxFace(m, {lx, ly, lz}, {hx, ly, lz}, {hx, ly, hz}, {lx, ly, hz}, uvUnit);  // -Y
    BoxFace(m, {lx, ly, hz}, {hx, ly, hz}, {hx, hy, hz}, {lx, hy, hz}, uvUnit);  // top
    BoxFace(m, {lx, hy, lz}, {hx, hy, lz}, {hx, ly, lz}, {lx, ly, lz}, uvUnit);  // bottom
    return m;
}

Mesh Lathe(const std::vector<V2>& profile, int segments, float startDeg, float endDeg) {
    if (profile.size() < 2 || segments < 3) throw std::logic_error("lathe needs a profile");
    Mesh m;
    const size_t n = profile.size();
    std::vector<float> along(n, 0.0f);
    for (size_t i = 1; i < n; ++i) {
        float dr = profile[i].u - profile[i - 1].u, dz = profile[i].v - profile[i - 1].v;
        // Texture rows follow the length along the profile, so uneven steps do not stretch the
        // picture; the first point gets v = 1 and the last v = 0.
        along[i] = along[i - 1] + std::sqrt(dr * dr + dz * dz);
    }
    const float total = along[n - 1] > 0 ? along[n - 1] : 1.0f;
    // The extra column repeats the first position on a full turn, because the seam needs both u =
    // 0 and u = 1.
    const int cols = segments + 1;
    for (size_t i = 0; i < n; ++i) {
        for (int j = 0; j < cols; ++j) {
            float f = static_cast<float>(j) / segments;
            float a = Rad(Lerp(startDeg, endDeg, f));
            float r = profile[i].u;
            m.Vert({r * std::cos(a), r * std::sin(a), profile[i].v}, {f, 1.0f - along[i] / total});
        }
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        // At radius zero a whole row falls on one point, so the triangle with two corners there is
        // left out. The test is exact: a nearly zero radius would keep slivers.
        const bool poleLow = profile[i].u == 0.0f, poleHigh = profile[i + 1].u == 0.0f;
        for (int j = 0; j < segments; ++j) {
            uint32_t a = static_cast<uint32_t>(i * cols + j), b = a + 1;
            uint32_t d = static_cast<uint32_t>((i + 1) * cols + j), c = d + 1;
            // Faces outward when the profile rises in z and the angle grows; a falling profile
            // turns the surface inside out.
            if (!poleLow) m.Tri(a, b, c);
            if (!poleHigh) m.Tri(a, c, d);
        }
    }
    return m;
}

Mesh Disc(float radius, float z, int segments, bool facingUp) {
    Mesh m;
    uint32_t centre = m.Vert({0, 0, z}, {0.5f, 0.5f});
    for (int j = 0; j <= segments; ++j) {
        float a = 2 * kPi * j / segments;
        float c = std::cos(a), s = std::sin(a);
        // v runs against y, so the picture is upright seen from above.
        m.Vert({radius * c, radius * s, z}, {0.5f + 0.5f * c, 0.5f - 0.5f * s});
    }
    for (int j = 0; j < segments; ++j) {
        uint32_t a = centre + 1 + j, b = a + 1;
        if (facingUp)
            m.Tri(centre, a, b);
        else
            m.Tri(centre, b, a);
    }
    return m;
}

Mesh Cylinder(float r0, float r1, float z0, float z1, int segments, bool capBottom,
              bool capTop) {
    Mesh m = Lathe({{r0, z0}, {r1, z1}}, segments);
    // Caps bring their own rim vertices, separate from the wall's, and a zero radius gets none
    // because the wall already closes in a point.
    if (capBottom && r0 > 0) m.Append(Disc(r0, z0, segments, false));
    if (capTop && r1 > 0) m.Append(Disc(r1, z1, segments, true));
    return m;
}

Mesh Sphere(V3 radii, int segments, int rings) {
    std::vector<V2> profile;
    for (int i = 0; i <= rings; ++i) {
        float phi = kPi * i / rings;
        // The sine of a float pi is not quite zero, and Lathe recognises a pole only by an exact
        // zero.
        float r = (i == 0 || i == rings) ? 0.0f : std::sin(phi);
        // Starts at the bottom so that the profile rises and the surface faces outward.
        profile.push_back({r, -std::cos(phi)});
    }
    Mesh m = Lathe(profile, segments, -180, 180);  // the middle of the texture faces +X
    m.Transform(Scale(radii));
    return m;
}

namespace {

// Twice the signed area, positive for a left turn: (0,0), (1,0), (0,1) gives 1.
float Cross2(V2 o, V2 a, V2 b) { return (a.u - o.u) * (b.v - o.v) - (a.v - o.v) * (b.u - o.u); }

bool InTriangle(V2 p, V2 a, V2 b, V2 c) {
    // Points exactly on an edge count as outside, so they do not block an ear.
    return Cross2(a, b, p) > 0 && Cross2(b, c, p) > 0 && Cross2(c, a, p) > 0;
}

// Ear clipping of a simple counter-clockwise polygon.
std::vector<int> Triangulate(const std::vector<V2>& poly) {
    std::vector<int> left(poly.size());
    for (size_t i = 0; i < poly.size(); ++i) left[i] = static_cast<int>(i);
    std::vector<int> out;
    int guard = static_cast<int>(poly.size() * poly.size()) + 8;
    while (left.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (size_t k = 0; k < left.size(); ++k) {
            int ia = left[(k + left.size() - 1) % left.size()], ib = left[k],
                ic = left[(k + 1) % left.size()];
            // A straight or inward corner cannot be cut off as an ear.
            if (Cross2(poly[ia], poly[ib], poly[ic]) <= 0) continue;
            bool inside = false;
            for (int o : left)
                if (o != ia && o != ib && o != ic && InTriangle(poly[o], poly[ia], poly[ib], poly[ic]))
                    inside = true;
            if (inside) continue;
            out.insert(out.end(), {ia, ib, ic});
            // Positions shift after the removal, so the search starts again; n corners end as n -
            // 2 triangles.
            left.erase(left.begin() + static_cast<long>(k));
            clipped = true;
            break;
        }
        if (!clipped) throw std::logic_error("extrude outline is not a simple CCW polygon");
    }
    if (left.size() == 3) out.insert(out.end(), {left[0], left[1], left[2]});
    return out;
}

}  // namespace

Mesh Extrude(const std::vector<V2>& outline, float z0, float z1) {
    Mesh m;
    const size_t n = outline.size();
    // The outline needs at least one point here and a real extent both ways, since planar divides
    // by its width and height.
    float minx = outline[0].u, maxx = minx, miny = outline[0].v, maxy = miny;
    for (V2 p : outline) {
        minx = std::fmin(minx, p.u), maxx = std::fmax(maxx, p.u);
        miny = std::fmin(miny, p.v), maxy = std::fmax(maxy, p.v);
    }
    auto planar = [&](V2 p) {
        return V2{(p.u - minx) / (maxx - minx), (maxy - p.v) / (maxy - miny)};
    };
    std::vector<int> tris = Triangulate(outline);
    uint32_t top = static_cast<uint32_t>(m.pos.size());
    for (V2 p : outline) m.Vert({p.u, p.v, z1}, planar(p));
    // The outline's own order faces up; the lower cap swaps two corners to face down.
    for (size_t i = 0; i < tris.size(); i += 3) m.Tri(top + tris[i], top + tris[i + 1], top + tris[i + 2]);
    uint32_t bottom = static_cast<uint32_t>(m.pos.size());
    for (V2 p : outline) {
        V2 t = planar(p);
        m.Vert({p.u, p.v, z0}, {1.0f - t.u, t.v});  // seen from below: mirrored
    }
    for (size_t i = 0; i < tris.size(); i += 3)
        m.Tri(bottom + tris[i], bottom + tris[i + 2], bottom + tris[i + 1]);
    float perimeter = 0;
    for (size_t i = 0; i < n; ++i) {
        V2 a = outline[i], b = outline[(i + 1) % n];
        perimeter += std::hypot(b.u - a.u, b.v - a.v);
    }
    float run = 0;
    for (size_t i = 0; i < n; ++i) {
        V2 a = outline[i], b = outline[(i + 1) % n];
        float len = std::hypot(b.u - a.u, b.v - a.v);
        // Walls share the picture by length: a 4 x 2 rectangle has perimeter 12, so its first side
        // spans u from 0 to 1/3.
        float u0 = run / perimeter, u1 = (run + len) / perimeter;
        run += len;
        AddQuad(m, {a.u, a.v, z0}, {b.u, b.v, z0}, {b.u, b.v, z1}, {a.u, a.v, z1}, {u0, 1}, {u1, 1},
                {u1, 0}, {u0, 0});
    }
    return m;
}

void DisplaceRadial(Mesh& m, V3 centre, float amplitude, float frequency, uint32_t seed,
                    int octaves) {
    for (V3& p : m.pos) {
        V3 d = p - centre;
        // A vertex at the centre has no direction to move in.
        if (Length(d) < 1e-6f) continue;
        // Noise depends on the position alone, so duplicate vertices at seams move together and no
        // crack opens. The shift is at most the amplitude, inward or outward.
        float n = Fbm3(p * frequency, seed, octaves);
        p = p + Normalize(d) * (n * amplitude);
    }
}

}  // namespace assetgen::geo
