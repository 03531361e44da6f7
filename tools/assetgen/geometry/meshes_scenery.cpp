// Scenery: the four rocky hills, the volcano, the sign board and its post.
// The game scales these when it places them (hills by about 1.6, the volcano
// by 2, signs by 0.3); the sizes here are before that scale.
#include <cmath>
#include <vector>

#include "atlas.h"
#include "meshes.h"

namespace assetgen::geo {

namespace {

struct HillShape {
    float radius, height;  // base radius and peak height
    float shoulder;        // 0 = cone-like, 1 = round dome
    float lumpiness;       // displacement relative to the radius
    int segments, rings;
    uint32_t seed;
};

// A lumpy hill: a lathe from a buried foot ring up to a closed peak, pushed
// in and out by noise, with a floor under the foot ring as it was pushed, so
// the hill is closed from below too.
Mesh Hill(const HillShape& s) {
    std::vector<V2> profile;
    profile.push_back({s.radius * 1.05f, -6});
    for (int i = 0; i <= s.rings; ++i) {
        float t = static_cast<float>(i) / s.rings;  // 0 at the foot, 1 at the peak
        float dome = std::sqrt(std::fmax(0.0f, 1.0f - t * t));
        float cone = 1.0f - t;
        float r = s.radius * Lerp(cone, dome, s.shoulder);
        if (i == s.rings) r = 0;
        profile.push_back({r, s.height * std::pow(t, 0.85f)});
    }
    Mesh m = Lathe(profile, s.segments);
    for (V3& p : m.pos) {
        float n = Fbm3(p * (3.0f / s.radius), s.seed, 3);
        float lift = p.z > 0 ? 1.0f : 0.3f;
        V3 out = Normalize({p.x, p.y, 0.6f * p.z / s.height * s.radius});
        p = p + out * (n * s.lumpiness * s.radius * lift);
    }
    // The lathe's first row is the foot ring; the floor spans it as a fan.
    const float footRadius = s.radius * 1.05f;
    const uint32_t centre = m.Vert({0, 0, -6}, {0.5f, 0.5f});
    for (int j = 0; j <= s.segments; ++j) {
        const V3 p = m.pos[j];
        m.Vert(p, {0.5f + 0.5f * p.x / footRadius, 0.5f - 0.5f * p.y / footRadius});
    }
    for (int j = 0; j < s.segments; ++j) {
        const uint32_t a = centre + 1 + j;
        m.Tri(centre, a + 1, a);
    }
    // A hill shares its texture with floor tiles; it takes only the strip of
    // dark layered rock at the picture's edge, so it never looks like a tile.
    m.MapUv(atlas::ground::kRockStrip);
    return m;
}

}  // namespace

Mesh BuildHora(int variant) {
    switch (variant) {
        case 1: return Hill({70, 75, 0.65f, 0.16f, 16, 8, 101u});   // broad rounded hill
        case 2: return Hill({55, 110, 0.15f, 0.2f, 14, 9, 202u});   // craggy peak
        case 3: return Hill({60, 42, 0.85f, 0.14f, 14, 6, 303u});   // low wide boulder
        default: {
            // a cluster of three spires
            Mesh m = Hill({38, 92, 0.2f, 0.22f, 12, 8, 404u});
            Mesh b = Hill({26, 58, 0.3f, 0.22f, 10, 6, 405u});
            Mesh c = Hill({22, 40, 0.4f, 0.22f, 10, 5, 406u});
            m.Append(b, Translate(34, 12, 0) * RotZ(40));
            m.Append(c, Translate(-20, -30, 0) * RotZ(110));
            return m;
        }
    }
}

Mesh BuildSopka() {
    // The slope rises to a rim 36 above the base; inside, the crater drops to
    // a floor a few units lower, where the fire comes out.
    Mesh m = Lathe({{98, -6}, {92, 0}, {76, 7}, {56, 16}, {36, 26}, {22, 33}, {16, 36}, {13, 35.5f},
                    {10, 31}, {6, 29.5f}, {0, 29}},
                   18);
    for (V3& p : m.pos) {
        float r = std::hypot(p.x, p.y);
        if (r < 18 || p.z < -1) continue;
        float n = Fbm3(p * 0.05f, 77u, 3);
        float k = std::fmin(1.0f, (r - 18) / 20.0f);
        p.x *= 1.0f + 0.12f * n * k;
        p.y *= 1.0f + 0.12f * n * k;
        p.z += 3.0f * Noise3(p * 0.09f, 78u) * k;
    }
    m.Append(Disc(98, -6, 18, false));
    return m;
}

Mesh BuildSignBoard() {
    // A board 60 x 60 from 70 to 130 above the ground, 6 thick, centred on
    // the post's axis so that turning it keeps it on the post. Both faces
    // show the whole picture the right way round; the rim takes a thin strip
    // of its border.
    Mesh m;
    const float w = 30, t = 3, z0 = 70, z1 = 130;
    // front, seen from -Y (the engine's -Z, towards a viewer at angle 0)
    AddQuad(m, {-w, -t, z0}, {w, -t, z0}, {w, -t, z1}, {-w, -t, z1}, {0, 1}, {1, 1}, {1, 0}, {0, 0});
    // back, seen from +Y
    AddQuad(m, {w, t, z0}, {-w, t, z0}, {-w, t, z1}, {w, t, z1}, {0, 1}, {1, 1}, {1, 0}, {0, 0});
    const V2 e0{0.0f, 0.0f}, e1{1.0f, 0.0f}, e2{1.0f, 0.04f}, e3{0.0f, 0.04f};
    AddQuad(m, {-w, t, z1}, {w, t, z1}, {w, -t, z1}, {-w, -t, z1}, e0, e1, e2, e3);  // top
    AddQuad(m, {-w, -t, z0}, {w, -t, z0}, {w, t, z0}, {-w, t, z0}, e0, e1, e2, e3);  // bottom
    AddQuad(m, {w, -t, z0}, {w, t, z0}, {w, t, z1}, {w, -t, z1}, e0, e1, e2, e3);    // +X end
    AddQuad(m, {-w, t, z0}, {-w, -t, z0}, {-w, -t, z1}, {-w, t, z1}, e0, e1, e2, e3);  // -X end
    return m;
}

Mesh BuildSignPost() {
    // Round so that it looks the same however the board is turned; it ends
    // inside the board.
    Mesh m = Cylinder(2.5f, 2.2f, 0, 72, 10, false, true);
    m.Append(Cylinder(6, 5, 0, 3, 10, false, true).MapUv({0, 0.9f, 1, 1}));
    return m;
}

}  // namespace assetgen::geo
