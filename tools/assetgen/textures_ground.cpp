// Ground textures: the ten level surfaces, the hellish lava crust, the volcano
// slope and the asteroid. All are 256 x 256 and tile seamlessly (a standard tile
// maps one copy onto its 50 x 50 top, so neighbours continue the picture).
#include <cmath>
#include <vector>

#include "geometry/atlas.h"
#include "texture_kit.h"
#include "textures.h"

namespace assetgen {

namespace {

// Patterns laid out in pixels repeat cleanly only because their steps divide this: 32-pixel tread
// cells, 64 by 32 bricks and 128-pixel panels. The counts across must also stay even where a
// pattern alternates, as with the 8 tread cells and 8 brick rows. Change the size and those steps
// have to be checked again.
constexpr int kSize = 256;
constexpr float kTau = 6.28318530717959f;

// Pixel to noise coordinates with `period` lattice cells across the texture.
inline float U(int x, int period) { return (x + 0.5f) * period / kSize; }

// The period serves as both scale and wrap length, so coordinates run from just above 0 to just
// below the period. With period 16, x = 0 gives 0.03 and x = 255 gives 15.97.
float Fbm(int x, int y, int period, int octaves, uint32_t seed, float gain = 0.5f) {
    return TileFbm(U(x, period), U(y, period), period, octaves, seed, gain);
}

// Close to 0 on the line between two cells and growing towards their middles, which is why joints,
// cracks and lava seams are drawn where this is small.
float CellEdge(const CellSample& c) { return c.f2 - c.f1; }

// 0..1 tone of a cell from its id.
float CellTone(uint32_t id) { return (id & 0xFFFF) / 65535.0f; }

// level1: light flagstones with dark joints.
Canvas Flagstones() {
    const int P = 5;
    // The height and colour passes sample the cells with the same period and seed, 11 here. If one
    // is changed alone, the bevels no longer line up with the dark joints.
    HeightField hf(kSize, [&](int x, int y) {
        CellSample c = TileCells(U(x, P), U(y, P), P, 11);
        float bevel = SmoothStep(0.02f, 0.16f, CellEdge(c));
        return bevel * 6.0f + Fbm(x, y, 16, 3, 12) * 2.0f;
    });
    return ShadeRelief(hf, [&](int x, int y) {
        CellSample c = TileCells(U(x, P), U(y, P), P, 11);
        float t = CellTone(c.id);
        Col base = Mix(Rgb(168, 160, 148), Rgb(196, 188, 172), t);
        base = Mix(base, Rgb(150, 152, 150), Fbm(x, y, 8, 3, 13) * 0.5f);
        // The joint colour has faded out at 0.07 while the bevel climbs until 0.16, so the dark
        // line keeps to the lowest part of the slope.
        float joint = 1 - SmoothStep(0.02f, 0.07f, CellEdge(c));
        return Mix(base, Rgb(70, 64, 58), joint);
    }, 1.0f);
}

// level2: steel tread plate with a seam and rivets round its edge.
Canvas TreadPlate() {
    const int cell = 32;
    auto bump = [&](int x, int y) {
        int cx = x / cell, cy = y / cell;
        float px = (x % cell) + 0.5f - cell / 2.0f, py = (y % cell) + 0.5f - cell / 2.0f;
        // The sign alternates like a chessboard. Flipping it swaps a and b below, which turns the
        // long axis by a quarter turn, so neighbouring lozenges lie crosswise.
        float s = ((cx + cy) % 2 == 0) ? 1.0f : -1.0f;
        // an elongated lozenge along one diagonal
        float a = (px + s * py) * 0.7071f, b = (px - s * py) * 0.7071f;
        // An ellipse test with half axes of 11 and 3.6 pixels. With s = 1, the offset (7.5, 7.5)
        // gives a = 10.6, b = 0 and d = 0.96, just inside; (7.5, -7.5) gives d = 2.9, well
        // outside.
        float d = std::sqrt((a / 11.0f) * (a / 11.0f) + (b / 3.6f) * (b / 3.6f));
        return 1 - SmoothStep(0.7f, 1.0f, d);
    };
    auto edge = [&](int x, int y) {
        float d = std::fmin(std::fmin(x + 0.5f, kSize - x - 0.5f), std::fmin(y + 0.5f, kSize - y - 0.5f));
        return d;
    };
    auto rivet = [&](int x, int y) {
        float best = 1e9f;
        for (float rx : {10.0f, 128.0f, 246.0f})
            for (float ry : {10.0f, 128.0f, 246.0f}) {
                // Leaves out the middle of the plate, so the rivets sit at the four corners and
                // halfway along the four sides.
                if (rx == 128.0f && ry == 128.0f) continue;
                best = std::fmin(best, WrapDist(x + 0.5f, y + 0.5f, rx, ry, kSize));
            }
        return 1 - SmoothStep(3.0f, 5.0f, best);
    };
    HeightField hf(kSize, [&](int x, int y) {
        float e = edge(x, y);
        float seam = SmoothStep(0.5f, 3.0f, e);
        // Keeps the lozenges out of the border. They fade in between 14 and 18 pixels from the
        // edge, while a rivet centred at 10 reaches no further than 15.
        float inBorder = SmoothStep(14.0f, 18.0f, e);
        return seam * 2.0f + bump(x, y) * 2.5f * inBorder + rivet(x, y) * 3.0f;
    });
    return ShadeRelief(hf, [&](int x, int y) {
        // Stretching y by 16 squeezes the noise into fine streaks along x. The 64 cells this makes
        // down the picture are a multiple of the period 4, so top and bottom still meet; a factor
        // that breaks this would show a seam.
        float brushed = TileFbm(U(x, 4), U(y, 4) * 16, 4, 3, 21);
        Col c = Mix(Rgb(120, 128, 138), Rgb(160, 168, 178), brushed);
        float grime = Fbm(x, y, 6, 3, 22);
        c = Mix(c, Rgb(96, 92, 84), SmoothStep(0.55f, 0.8f, grime) * 0.6f);
        // Pixel centres lie at 0.5, 1.5 and so on, so this picks a single ring of pixels; two
        // tiles side by side show a line two pixels wide.
        if (edge(x, y) < 1.5f) c = Rgb(52, 56, 62);
        return c;
    }, 1.3f, 0.3f);
}

// level3: sand with wind ripples and pebbles.
Canvas Sand() {
    const int P = 9;
    HeightField hf(kSize, [&](int x, int y) {
        float warp = Fbm(x, y, 4, 3, 31) * 3.0f;
        // Twelve whole waves fit the height and the warp itself wraps, so the phase at the bottom
        // meets the one at the top. A fractional count would cut the ripples at the tile border.
        float ripple = std::sin((U(y, 12) + warp) * kTau) * 0.8f;
        CellSample c = TileCells(U(x, P), U(y, P), P, 32);
        float pebble = (CellTone(c.id) > 0.55f) ? SmoothStep(0.28f, 0.12f, c.f1) * 3.0f : 0.0f;
        return ripple + pebble + Fbm(x, y, 32, 2, 33) * 0.8f;
    });
    return ShadeRelief(hf, [&](int x, int y) {
        CellSample c = TileCells(U(x, P), U(y, P), P, 32);
        Col sand = Mix(Rgb(206, 174, 116), Rgb(226, 198, 142), Fbm(x, y, 8, 3, 34));
        // Must use the same 0.55 threshold and cell seed as the height pass, or pebble colour and
        // pebble bump separate. The colour takes its tone from the id times 31, because the plain
        // tone of a pebble is above 0.55 by this very test and would use only part of the range.
        if (CellTone(c.id) > 0.55f && c.f1 < 0.24f)
            sand = Mix(Rgb(128, 112, 96), Rgb(160, 142, 120), CellTone(c.id * 31u));
        return sand;
    }, 1.0f, 0.4f);
}

// level4: a floor of warm sandstone slabs inside a dark rim of layered rock.
// The hills wear the same texture but take only the rim's left strip (see
// geometry/atlas.h), whose dark sediment bands change with height alone, so a hill
// reads as rough dark rock and a tile as a light paved floor, even under the
// red material of the hellish levels.
Canvas Rock() {
    const int P = 3;
    const int rim = geo::atlas::ground::kRockStripPixels;
    // The second noise coordinate is held at 0.5, so the result depends on one coordinate alone.
    // The 11 whole waves and the noise periods of 4 and 32 all close at 256 pixels, which lets the
    // bands run on into the next copy.
    auto strata = [&](float along) {  // the rim's dark layered rock, by one coordinate
        float bands =
            0.5f + 0.5f * std::sin((along / kSize * 11.0f + TileFbm(along / kSize * 4, 0.5f, 4, 3, 45) * 2.0f) * kTau);
        float grain = TileFbm(along / kSize * 32, 0.5f, 32, 2, 46);
        return Ramp({Rgb(58, 50, 44), Rgb(84, 72, 62), Rgb(112, 96, 82)}, bands * 0.7f + grain * 0.3f);
    };
    auto inRim = [&](int x, int y) { return x < rim || y < rim || x >= kSize - rim || y >= kSize - rim; };
    HeightField hf(kSize, [&](int x, int y) {
        // The rim is flat at 0 and the slabs start at 2, so the relief shows the paved part
        // standing above its border.
        if (inRim(x, y)) return 0.0f;
        CellSample c = TileCells(U(x, P), U(y, P), P, 43);
        float bevel = SmoothStep(0.02f, 0.14f, CellEdge(c));
        return 2.0f + bevel * 5.0f + Fbm(x, y, 16, 3, 41) * 2.0f;
    });
    return ShadeRelief(
        hf,
        [&](int x, int y) {
            // The left and right strips vary with height only (what a hill shows);
            // the top and bottom ones along the tile's edge.
            if (x < rim || x >= kSize - rim) return strata(static_cast<float>(y));
            // Reached only outside the side strips, so the four corners belong to the left and
            // right strips and follow y.
            if (y < rim || y >= kSize - rim) return strata(static_cast<float>(x));
            CellSample c = TileCells(U(x, P), U(y, P), P, 43);
            Col base = Mix(Rgb(214, 190, 158), Rgb(238, 218, 188), CellTone(c.id));
            base = Mix(base, Rgb(200, 176, 146), Fbm(x, y, 8, 3, 44) * 0.5f);
            float joint = 1 - SmoothStep(0.02f, 0.06f, CellEdge(c));
            return Mix(base, Rgb(96, 80, 66), joint);
        },
        1.0f);
}

// level5: grass.
Canvas Grass() {
    HeightField hf(kSize, [&](int x, int y) {
        // Repeated with the same arguments in the colour pass so that light blades are the raised
        // ones. The 128 cells down the picture are a multiple of the period 32, which keeps the
        // wrap.
        float blades = TileFbm(U(x, 32), U(y, 32) * 4, 32, 2, 51);
        return blades * 3.0f + Fbm(x, y, 4, 3, 52) * 3.0f;
    });
    return ShadeRelief(hf, [&](int x, int y) {
        float blades = TileFbm(U(x, 32), U(y, 32) * 4, 32, 2, 51);
        float patch = Fbm(x, y, 4, 3, 53);
        Col c = Ramp({Rgb(44, 92, 30), Rgb(76, 140, 44), Rgb(132, 180, 64)}, blades * 0.7f + patch * 0.4f);
        float flower = Hash2(x, y, 54) > 0.9985f ? 1.0f : 0.0f;
        return Mix(c, Rgb(240, 230, 120), flower);
    }, 1.2f, 0.45f);
}

// level6: blue-grey stone bricks in a running bond.
Canvas Bricks() {
    const int bw = 64, bh = 32, mortar = 3;
    auto brick = [&](int x, int y, int& id) {
        int row = y / bh;
        int shift = (row % 2) ? bw / 2 : 0;
        // The wrap joins the two half bricks at the picture's sides. In row 1, x = 240 becomes
        // 272, then 16, giving bx = 0, the same as x = 10 with 42; both halves get id 8 and so one
        // tone.
        int bx = ((x + shift) % kSize) / bw;
        id = row * 8 + bx;
        float lx = ((x + shift) % bw) + 0.5f, ly = (y % bh) + 0.5f;
        return std::fmin(std::fmin(lx, bw - lx), std::fmin(ly, bh - ly));  // distance to edge
    };
    HeightField hf(kSize, [&](int x, int y) {
        int id;
        float d = brick(x, y, id);
        return SmoothStep(mortar * 0.5f, mortar + 4.0f, d) * 5.0f + Fbm(x, y, 16, 3, 61) * 2.5f;
    });
    return ShadeRelief(hf, [&](int x, int y) {
        int id;
        float d = brick(x, y, id);
        float t = Hash2(id, 0, 62);
        Col c = Mix(Rgb(108, 120, 140), Rgb(142, 152, 168), t);
        c = Mix(c, Rgb(120, 124, 118), Fbm(x, y, 8, 3, 63) * 0.4f);
        // Distances are 0.5, 1.5, 2.5 and so on, and the limit is 2, so two pixels on each side of
        // a border are painted and a joint is four pixels wide.
        if (d < mortar * 0.5f + 0.5f) c = Rgb(78, 80, 84);
        return c;
    }, 1.0f);
}

// level7: dark teal tech floor panels with light strips.
Canvas TechFloor() {
    const int panel = 128;
    auto local = [&](int x, int y, float& lx, float& ly) {
        lx = (x % panel) + 0.5f;
        ly = (y % panel) + 0.5f;
    };
    HeightField hf(kSize, [&](int x, int y) {
        float lx, ly;
        local(x, y, lx, ly);
        // Distance to the nearest panel border, from 0.5 to 63.5. Lines of equal distance are
        // squares, so the border, the recessed middle and the light strip are all shaped by this
        // one value.
        float e = std::fmin(std::fmin(lx, panel - lx), std::fmin(ly, panel - ly));
        float outer = SmoothStep(1.0f, 4.0f, e) * 3.0f;
        float inner = -SmoothStep(26.0f, 29.0f, e) * 2.0f;
        float bolt = 0;
        for (float bx : {12.0f, panel - 12.0f})
            for (float by : {12.0f, panel - 12.0f}) {
                float d = std::hypot(lx - bx, ly - by);
                bolt = std::fmax(bolt, 1 - SmoothStep(2.5f, 4.0f, d));
            }
        return outer + inner + bolt * 2.5f;
    });
    Canvas c = ShadeRelief(hf, [&](int x, int y) {
        float lx, ly;
        local(x, y, lx, ly);
        float e = std::fmin(std::fmin(lx, panel - lx), std::fmin(ly, panel - ly));
        Col base = Mix(Rgb(52, 78, 84), Rgb(70, 98, 104), Fbm(x, y, 8, 3, 71));
        if (e < 1.5f) base = Rgb(20, 28, 30);
        return base;
    }, 1.2f, 0.35f);
    // glowing strips in the panel's inner groove
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            float lx, ly;
            local(x, y, lx, ly);
            float e = std::fmin(std::fmin(lx, panel - lx), std::fmin(ly, panel - ly));
            // A soft line centred 24 pixels in, just before the recess starts at 26; two pixels
            // off centre it is down to about a fifth. It is blended after the relief shading so
            // the light strips are not darkened by it.
            float strip = std::exp(-(e - 24.0f) * (e - 24.0f) / 2.5f);
            c.Blend(x, y, Rgb(120, 240, 230), strip * 0.9f);
        }
    return c;
}

// level8: violet crystal rock.
Canvas Crystal() {
    const int P = 7;
    HeightField hf(kSize, [&](int x, int y) {
        CellSample c = TileCells(U(x, P), U(y, P), P, 81);
        // Height falls with distance from the cell's point, so each cell rises to a peak, and the
        // pale tint at small f1 below lands on the tips.
        return (1 - c.f1) * 12.0f + Fbm(x, y, 16, 2, 82) * 1.5f;
    });
    return ShadeRelief(hf, [&](int x, int y) {
        CellSample c = TileCells(U(x, P), U(y, P), P, 81);
        float t = CellTone(c.id);
        Col col = Mix(Rgb(96, 60, 140), Rgb(170, 120, 210), t);
        col = Mix(col, Rgb(210, 190, 240), SmoothStep(0.12f, 0.0f, c.f1) * 0.6f);
        col = Mix(col, Rgb(50, 30, 70), (1 - SmoothStep(0.0f, 0.05f, CellEdge(c))) * 0.7f);
        return col;
    }, 1.4f, 0.3f);
}

// level9: red dried mud with cracks.
Canvas MarsMud() {
    const int P = 7;
    HeightField hf(kSize, [&](int x, int y) {
        CellSample c = TileCells(U(x, P), U(y, P), P, 91);
        // The ground slopes down over a wider band, 0.2, than the dark line of 0.05 painted in the
        // colour pass, so the plates curl in towards a narrow crack.
        return SmoothStep(0.0f, 0.2f, CellEdge(c)) * 4.0f + Fbm(x, y, 16, 3, 92) * 2.0f;
    });
    return ShadeRelief(hf, [&](int x, int y) {
        CellSample c = TileCells(U(x, P), U(y, P), P, 91);
        Col col = Mix(Rgb(170, 84, 50), Rgb(200, 112, 70), CellTone(c.id) * 0.6f + Fbm(x, y, 8, 3, 93) * 0.4f);
        col = Mix(col, Rgb(80, 36, 24), 1 - SmoothStep(0.0f, 0.05f, CellEdge(c)));
        return col;
    }, 1.0f);
}

// level10: pale blue ice with white cracks.
Canvas Ice() {
    const int P = 4;
    HeightField hf(kSize, [&](int x, int y) { return Fbm(x, y, 4, 4, 101) * 4.0f; });
    Canvas c = ShadeRelief(hf, [&](int x, int y) {
        float cloud = Fbm(x, y, 4, 5, 102);
        return Ramp({Rgb(120, 170, 210), Rgb(170, 210, 235), Rgb(225, 240, 250)}, cloud);
    }, 1.0f, 0.6f);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            CellSample a = TileCells(U(x, P), U(y, P), P, 103);
            CellSample b = TileCells(U(x, P * 2), U(y, P * 2), P * 2, 104);
            // Large cracks count fully and those of the cells half as large count half. Where both
            // meet the sum can reach 1.5, hence the clamp before blending; the 0.8 lets some ice
            // colour through even there.
            float crack = (1 - SmoothStep(0.0f, 0.03f, CellEdge(a))) +
                          0.5f * (1 - SmoothStep(0.0f, 0.025f, CellEdge(b)));
            c.Blend(x, y, Rgb(245, 250, 255), Clamp01(crack) * 0.8f);
        }
    return c;
}

}  // namespace

// Any number outside 1 to 9 gives the ice, not only 10.
Canvas PaintLevel(int n) {
    switch (n) {
    case 1: return Flagstones();
    case 2: return TreadPlate();
    case 3: return Sand();
    case 4: return Rock();
    case 5: return Grass();
    case 6: return Bricks();
    case 7: return TechFloor();
    case 8: return Crystal();
    case 9: return MarsMud();
    default: return Ice();
    }
}

Canvas PaintHell() {
    // Dark crust plates floating on glowing lava.
    const int P = 5;
    Canvas c(kSize, kSize);
    HeightField hf(kSize, [&](int x, int y) {
        CellSample s = TileCells(U(x, P), U(y, P), P, 111);
        return SmoothStep(0.04f, 0.25f, CellEdge(s)) * 6.0f + Fbm(x, y, 16, 3, 112) * 3.0f;
    });
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            CellSample s = TileCells(U(x, P), U(y, P), P, 111);
            float e = CellEdge(s);
            // Only the crust is multiplied by this light; the lava is mixed in afterwards at full
            // brightness, which makes it seem to glow. The 0.3 keeps shaded crust from going
            // black.
            float l = 0.3f + 0.7f * hf.Light(x, y, 1.0f);
            Col crust = Scale(Mix(Rgb(54, 40, 36), Rgb(84, 60, 50), Fbm(x, y, 8, 3, 113)), l);
            float heat = 1 - SmoothStep(0.0f, 0.14f, e);
            // The noise shifts heat by up to 0.15 either way, and lava starts to show below only
            // above 0.15. Plate interiors therefore stay plain crust; a stronger noise would put
            // lava spots on them.
            heat = Clamp01(heat + (Fbm(x, y, 8, 2, 114) - 0.5f) * 0.3f);
            Col lava = Ramp({Rgb(120, 20, 10), Rgb(230, 80, 10), Rgb(255, 190, 40), Rgb(255, 245, 170)}, heat);
            c.At(x, y) = Mix(crust, lava, SmoothStep(0.15f, 0.5f, heat));
        }
    return c;
}

Canvas PaintVolcano() {
    // Basalt with lava runs that glow near the crater (the top of the picture).
    Canvas c(kSize, kSize);
    HeightField hf(kSize, [&](int x, int y) { return Fbm(x, y, 8, 4, 121) * 8.0f; });
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            float l = 0.35f + 0.65f * hf.Light(x, y, 1.0f);
            Col rock = Scale(Ramp({Rgb(46, 40, 38), Rgb(84, 72, 64), Rgb(110, 100, 92)}, Fbm(x, y, 4, 4, 122)), l);
            float v = (y + 0.5f) / kSize;
            // Only 3 noise cells cover the height against 12 across, so the runs are about four
            // times as long as wide and lead down the slope.
            float run = TileFbm(U(x, 12), U(y, 12) * 0.25f, 12, 3, 123);
            float flow = SmoothStep(0.62f, 0.72f, run) * (1 - SmoothStep(0.1f, 0.8f, v));
            Col lava = Ramp({Rgb(160, 30, 10), Rgb(240, 110, 20), Rgb(255, 210, 80)}, flow);
            // Rock is fully covered once flow reaches two thirds, while the lava colour goes on
            // brightening up to 1.
            c.At(x, y) = Mix(rock, lava, Clamp01(flow * 1.5f));
        }
    return c;
}

Canvas PaintAsteroid() {
    // Grey-brown regolith pitted with craters (distances wrap, so it tiles).
    Rng rng(131);
    struct Crater {
        float x, y, r;
    };
    std::vector<Crater> craters;
    // The draws come from one seeded sequence, in the order x, y, r. Adding or reordering a draw
    // moves the craters after it.
    for (int i = 0; i < 28; ++i) craters.push_back({rng.Range(0, kSize), rng.Range(0, kSize), rng.Range(6, 30)});
    HeightField hf(kSize, [&](int x, int y) {
        float h = Fbm(x, y, 8, 4, 132) * 6.0f;
        for (const Crater& cr : craters) {
            float d = WrapDist(x + 0.5f, y + 0.5f, cr.x, cr.y, kSize) / cr.r;
            // A bowl inside the radius and a raised ring out to 1.4 radii, both scaled by size.
            // For r = 20 the centre is 7 lower, the ring starts 2.4 high and ends 28 pixels out.
            // Overlapping craters add up.
            if (d < 1.0f) h -= (1 - d * d) * cr.r * 0.35f;
            else if (d < 1.4f) h += (1 - (d - 1) / 0.4f) * cr.r * 0.12f;
        }
        return h;
    });
    return ShadeRelief(hf, [&](int x, int y) {
        return Ramp({Rgb(88, 80, 72), Rgb(128, 118, 106), Rgb(156, 146, 132)}, Fbm(x, y, 4, 4, 133));
    }, 0.6f, 0.3f);
}

}  // namespace assetgen
