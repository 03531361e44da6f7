// Tiles and level furniture: the standard, hellish and small tiles, the hazard
// plate, the crate, the geyser vent and the flat quad of shadows and dust.
// Sizes follow the collision numbers: tiles are walked on at their top (z = 0
// of the file, the placement height), neighbours lie 50 apart.
#include <cmath>

#include "meshes.h"

namespace assetgen::geo {

namespace {

// A square slab whose top (z = 0) has half-width h: straight sides down to
// -sideDepth, then a chamfer in to half-width hb at -depth. The top maps the
// whole texture once, so tiles laid edge to edge continue the picture; sides
// take the texture's top rows at the same scale.
Mesh Slab(float h, float sideDepth, float hb, float depth) {
    Mesh m;
    const float unit = 2 * h;
    AddQuad(m, {-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0});
    Mesh side;
    const float vSide = sideDepth / unit, vChamfer = vSide + (depth - sideDepth) / unit;
    AddQuad(side, {-h, -h, -sideDepth}, {h, -h, -sideDepth}, {h, -h, 0}, {-h, -h, 0}, {0, vSide},
            {1, vSide}, {1, 0}, {0, 0});
    const float inset = (h - hb) / unit;
    AddQuad(side, {-hb, -hb, -depth}, {hb, -hb, -depth}, {h, -h, -sideDepth}, {-h, -h, -sideDepth},
            {inset, vChamfer}, {1 - inset, vChamfer}, {1, vSide}, {0, vSide});
    for (int k = 0; k < 4; ++k) m.Append(side, RotZ(90.0f * k));
    const float b0 = 0.5f - hb / unit, b1 = 0.5f + hb / unit;
    AddQuad(m, {-hb, hb, -depth}, {hb, hb, -depth}, {hb, -hb, -depth}, {-hb, -hb, -depth}, {b0, b0},
            {b1, b0}, {b1, b1}, {b0, b1});
    return m;
}

}  // namespace

Mesh BuildPstred() { return Slab(25, 18, 21, 25); }

Mesh BuildPmal() { return Slab(20, 14, 17, 20); }

Mesh BuildPhell() {
    // The walking top is the standard one; underneath hangs a jagged lump of
    // rock, like a piece torn out of the ground.
    Mesh m = Slab(25, 10, 23, 13);
    Mesh lump = Lathe({{0, -44}, {6, -38}, {13, -30}, {19, -21}, {22.5f, -13.5f}}, 10);
    for (V3& p : lump.pos) {
        if (p.z > -14) continue;  // keep the rim hidden under the slab
        float depth = (-14 - p.z) / 30.0f;
        float n = Fbm3(p * 0.11f, 7u, 3);
        float grow = 1.0f + 0.35f * n * depth;
        p.x *= grow;
        p.y *= grow;
        p.z += 5.0f * Noise3(p * 0.2f, 13u) * depth;
    }
    m.Append(lump);
    return m;
}

Mesh BuildPrhlava() {
    // A thin plate with cut corners a little above the tile's top (no flicker against it),
    // studded with low spikes so it reads as "do not step here".
    const float h = 23, cut = 4;
    Mesh m = Extrude({{-h + cut, -h}, {h - cut, -h}, {h, -h + cut}, {h, h - cut}, {h - cut, h}, {-h + cut, h},
                      {-h, h - cut}, {-h, -h + cut}},
                     0.4f, 1.6f);
    Mesh spike = Lathe({{4.2f, 1.6f}, {0, 6.5f}}, 4, 45, 405).Flat();
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) {
            Mesh s = spike;
            const float x = 14.0f * i, y = 14.0f * j;
            // texture coordinates of the plate under the spike, so the spike
            // wears the same picture
            for (V2& t : s.uv) t = {(x + 23) / 46 + (t.u - 0.5f) * 0.15f, (23 - y) / 46 + (t.v - 0.5f) * 0.15f};
            m.Append(s, Translate(x, y, 0));
        }
    return m;
}

Mesh BuildBox() {
    // A crate: a body slightly inside a frame of corner posts and edge beams.
    // The body's faces take the whole texture; the frame takes the texture's
    // top edge rows (where a crate picture has its border planks).
    Mesh m = Box({-24, -24, 0.5f}, {24, 24, 44.5f});
    const UvRect frame{0, 0, 1, 0.12f};
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sy = -1; sy <= 1; sy += 2) {
            V3 a{sx * 21.0f, sy * 21.0f, 0}, b{sx * 25.0f, sy * 25.0f, 45};
            Mesh post = Box({std::fmin(a.x, b.x), std::fmin(a.y, b.y), 0},
                            {std::fmax(a.x, b.x), std::fmax(a.y, b.y), 45});
            m.Append(post.MapUv(frame));
        }
    for (float z0 : {0.0f, 41.0f}) {
        for (int s = -1; s <= 1; s += 2) {
            Mesh alongX = Box({-21, s > 0 ? 21.0f : -25.0f, z0}, {21, s > 0 ? 25.0f : -21.0f, z0 + 4});
            Mesh alongY = Box({s > 0 ? 21.0f : -25.0f, -21, z0}, {s > 0 ? 25.0f : -21.0f, 21, z0 + 4});
            m.Append(alongX.MapUv(frame));
            m.Append(alongY.MapUv(frame));
        }
    }
    return m;
}

Mesh BuildGejzir() {
    // A low cone with a lip and a dark throat; the particles rise from its
    // centre at the tile's height.
    Mesh m = Lathe({{24, 0.3f}, {20, 3}, {14, 7.5f}, {10.5f, 8.5f}, {8, 7.5f}, {6.5f, 3}, {4, 1.2f}, {0, 1}},
                   14);
    for (V3& p : m.pos) {
        float r = std::hypot(p.x, p.y);
        if (r < 15 || r > 23.5f) continue;  // wobble the outer slope only
        p.z += 1.2f * Noise3(p * 0.25f, 21u);
    }
    // a few stones around the foot
    Rng rng(5);
    for (int i = 0; i < 5; ++i) {
        Mesh stone = Sphere({3.5f, 2.8f, 2.2f}, 6, 4);
        DisplaceRadial(stone, {}, 0.8f, 0.6f, 30u + i, 2);
        float a = 2 * kPi * (i + rng.Range(0.1f, 0.6f)) / 5;
        float r = rng.Range(17, 21);
        stone.MapUv({0.1f * i, 0.7f, 0.1f * i + 0.1f, 0.9f});
        m.Append(stone, Translate(r * std::cos(a), r * std::sin(a), 2.5f) * RotZ(a * 57.3f));
    }
    return m;
}

Mesh BuildLuc() {
    Mesh m;
    AddQuad(m, {-50, -50, 1.5f}, {50, -50, 1.5f}, {50, 50, 1.5f}, {-50, 50, 1.5f}, {0, 1}, {1, 1},
            {1, 0}, {0, 0});
    return m;
}

}  // namespace assetgen::geo
