// Pick-ups, the shot, the floating brain with its sphere, and the asteroid.
// The game scales the diamonds by 0.37, the brain by 0.2, the sphere by 0.23,
// the shot by 1.5 and the asteroid by 1.2.
#include <cmath>

#include "meshes.h"

namespace assetgen::geo {

Mesh BuildDend() {
    // The exit: a tall eight-sided crystal pointed at both ends, hovering a
    // little above the tile. Faceted, so it glints as it spins.
    return Lathe({{0, 6}, {25, 48}, {25, 64}, {0, 108}}, 8, 22.5f, 382.5f).Flat();
}

Mesh BuildDblue() {
    // The bonus gem: a cut stone with a pointed pavilion, a girdle, a crown
    // and a flat table on top.
    return Lathe({{0, 4}, {33, 60}, {33, 68}, {19, 100}, {0, 100}}, 8).Flat();
}

Mesh BuildLaser() {
    // A slim glowing core along +Y with two crossed glow planes (seen from
    // both sides) for the soft halo of the see-through laser texture.
    Mesh m = Lathe({{0, -8}, {1.2f, -4}, {1.2f, 4}, {0, 8}}, 6);
    m.Transform(RotX(-90));  // the lathe's axis (Z) becomes +Y
    for (int k = 0; k < 2; ++k) {
        Mesh plane;
        AddQuad(plane, {-3.5f, -11, 0}, {3.5f, -11, 0}, {3.5f, 11, 0}, {-3.5f, 11, 0}, {0, 1}, {1, 1},
                {1, 0}, {0, 0});
        Mesh back = plane;
        plane.Append(back.Flip());
        m.Append(plane, RotY(90.0f * k));
    }
    return m;
}

Mesh BuildBrain() {
    // Two wrinkled hemispheres with a groove between them, a cerebellum at
    // the back and a short stem under it. Front is -Y of the file.
    Mesh m;
    for (int side = -1; side <= 1; side += 2) {
        Mesh half = Sphere({27, 52, 36}, 16, 12);
        for (V3& p : half.pos) {
            // gyri: a ridged pattern of fine noise, stronger on the top
            float ridge = 1.0f - std::fabs(Noise3(p * 0.16f, 500u + side));
            float k = 0.6f + 0.4f * std::fmax(0.0f, p.z / 36.0f);
            p = p + Normalize(Mul(p, {1 / 27.0f, 1 / 52.0f, 1 / 36.0f})) * (3.5f * ridge * k);
            if (side * p.x < -18) p.x = side * -18.0f;  // flatten the inner face a little
        }
        half.MapUv({side < 0 ? 0.0f : 0.5f, 0, side < 0 ? 0.5f : 1.0f, 0.8f});
        m.Append(half, Translate(side * 19.0f, 0, 0));
    }
    Mesh cerebellum = Sphere({26, 16, 14}, 12, 8);
    cerebellum.MapUv({0, 0.8f, 0.5f, 1});
    m.Append(cerebellum, Translate(0, 38, -24));
    Mesh stem = Cylinder(9, 6, -55, -22, 8, true, false);
    stem.MapUv({0.5f, 0.8f, 1, 1});
    m.Append(stem, Translate(0, 28, 0) * RotX(-20));
    return m;
}

Mesh BuildSphere() { return Sphere({50, 50, 50}, 18, 12); }

Mesh BuildAster() {
    Mesh m = Sphere({25, 21, 19}, 14, 10);
    DisplaceRadial(m, {}, 7.5f, 0.07f, 900u, 3);
    return m.Flat();
}

}  // namespace assetgen::geo
