// Model skins. Each region of an atlas is painted by a function of its own
// coordinates: u across (wrapping round a part, so noise there repeats across
// the region's width), v down. Regions are filled edge to edge, margin included.
#include "skins.h"

#include <cmath>
#include <functional>

#include "bmp_writer.h"
#include "geometry/atlas.h"
#include "noise.h"
#include "texture_kit.h"

namespace assetgen {

namespace {

namespace atlas = geo::atlas;

// Side of the square skins in pixels; it turns the 0 to 1 atlas coordinates into pixel positions.
constexpr int kSkin = 256;

// A pixel rectangle in which x1 and y1 are the first column and row outside it.
struct Area {
    int x0, y0, x1, y1;
    int W() const { return x1 - x0; }
    int H() const { return y1 - y0; }
};

// The whole region of a UvRect (atlas rects sit two pixels inside their region).
Area AreaOf(const geo::UvRect& r) {
    // Rounding comes before the margin is added, so a product such as 125.9999 counts as 126 and
    // not 125. A rect from 2/256 to 126/256 becomes 0 to 128. Rects must lie at least two pixels
    // inside the atlas, or Paint would reach outside the canvas.
    return {static_cast<int>(std::lround(r.u0 * kSkin)) - 2, static_cast<int>(std::lround(r.v0 * kSkin)) - 2,
            static_cast<int>(std::lround(r.u1 * kSkin)) + 2, static_cast<int>(std::lround(r.v1 * kSkin)) + 2};
}

// Handed to every painter so that it can turn u and v into pixels with W and H, for marks that
// should keep their size and stay round whatever the region's shape.
struct Region {
    Area a;
    // Noise that repeats across the region: `cells` lattice cells over its width.
    float Noise(float u, float v, int cells, int octaves, uint32_t seed) const {
        // v is scaled by the height to width ratio so the lattice cells stay square. With 4 cells,
        // a region of 128 by 64 gets 4 across and 2 down, each 32 pixels wide.
        return TileFbm(u * cells, v * cells * a.H() / a.W(), cells, octaves, seed);
    }
};

using Painter = std::function<Col(const Region&, float u, float v)>;

void Paint(Canvas& skin, const geo::UvRect& rect, const Painter& p) {
    Region r{AreaOf(rect)};
    for (int y = r.a.y0; y < r.a.y1; ++y)
        for (int x = r.a.x0; x < r.a.x1; ++x) {
            // Adding half samples the middle of each pixel, so u and v stay strictly between 0 and
            // 1 and the pattern sits evenly in the region.
            float u = (x - r.a.x0 + 0.5f) / r.a.W(), v = (y - r.a.y0 + 0.5f) / r.a.H();
            Col c = p(r, u, v);
            // Skins are opaque, whatever alpha the painter's mixing left in the colour.
            c.a = 1;
            skin.At(x, y) = c;
        }
}

Painter Flat(Col c, float mottle, uint32_t seed) {
    // The painter outlives this call, so it captures copies. Noise from 0 to 1 varies the
    // brightness evenly about the given colour: a mottle of 0.2 gives factors from 0.9 to 1.1.
    return [=](const Region& r, float u, float v) { return Scale(c, 1 - mottle * 0.5f + mottle * r.Noise(u, v, 4, 3, seed)); };
}

Painter Glowing(Col edge, Col centre) {
    return [=](const Region&, float u, float v) {
        // The distance is 1 at the middle of each side and about 1.4 in the corners, so the
        // corners have the plain edge colour.
        float d = std::hypot(u - 0.5f, v - 0.5f) * 2;
        return Mix(centre, edge, SmoothStep(0.0f, 1.0f, d));
    };
}

// Panel lines and small bolts of painted or bare metal plates.
Painter Plates(Col base, Col line, int cols, int rows, uint32_t seed) {
    return [=](const Region& r, float u, float v) {
        Col c = Scale(base, 0.88f + 0.2f * r.Noise(u, v, 8, 3, seed));
        float fu = u * cols, fv = v * rows;
        // Distance to the nearest plate line, brought back to pixels so that lines are equally
        // thick for any plate count. With 2 columns over 128 pixels, u 0.51 gives 0.02 / 2 * 128 =
        // 1.28 pixels, just outside the line and in the light rim beside it. Lines also fall on
        // the region's borders.
        float du = std::fabs(fu - std::round(fu)) / cols, dv = std::fabs(fv - std::round(fv)) / rows;
        float px = std::fmin(du * r.a.W(), dv * r.a.H());
        if (px < 1.2f) c = line;
        else if (px < 2.4f) c = Mix(c, Rgb(255, 255, 255), 0.18f);
        // One bolt for each plate, 15 percent across and 18 percent down from its upper left
        // corner. Measuring in pixels below keeps it round.
        float bu = (std::floor(fu) + 0.15f) / cols, bv = (std::floor(fv) + 0.18f) / rows;
        if (std::hypot((u - bu) * r.a.W(), (v - bv) * r.a.H()) < 2.2f) c = Mix(line, base, 0.5f);
        // scuffs
        c = Mix(c, Rgb(90, 88, 84), SmoothStep(0.68f, 0.82f, r.Noise(u, v, 4, 4, seed + 1)) * 0.4f);
        return c;
    };
}

}  // namespace

// The canvas colour remains wherever no Paint call reaches. The painters written in place may
// capture locals by reference because Paint has finished with them when it returns; those built by
// Flat, Glowing and Plates hold copies.
Canvas PaintAlienSkin() {
    Canvas s(kSkin, kSkin, Rgb(90, 180, 70));
    const Col green = Rgb(104, 200, 80);
    Paint(s, atlas::alien::kBody, [&](const Region& r, float u, float v) {
        Col c = Scale(green, 0.9f + 0.16f * r.Noise(u, v, 4, 3, 1001));
        // The limits are given in falling order, so the strip is full within 0.08 of the middle
        // and gone beyond 0.16.
        float belly = SmoothStep(0.16f, 0.08f, std::fabs(u - 0.5f));
        return Mix(c, Rgb(184, 236, 150), belly * 0.85f);
    });
    Paint(s, atlas::alien::kHead, [&](const Region& r, float u, float v) {
        Col c = Scale(green, 0.9f + 0.16f * r.Noise(u, v, 4, 3, 1002));
        // a little paler round the face, the crown plain
        c = Mix(c, Rgb(150, 226, 120), SmoothStep(0.3f, 0.0f, std::fabs(u - 0.5f)) * SmoothStep(0.3f, 0.6f, v) * 0.5f);
        // the mouth: a small dark smile in the lower middle
        float mx = (u - 0.5f) * r.a.W(), my = (v - 0.74f) * r.a.H() - 0.012f * mx * mx;
        if (std::fabs(mx) < 10 && std::fabs(my) < 1.6f) c = Rgb(30, 60, 30);
        // cheeks
        for (float cu : {0.36f, 0.64f})
            c = Mix(c, Rgb(170, 210, 110), SmoothStep(7.0f, 2.0f, std::hypot((u - cu) * r.a.W(), (v - 0.66f) * r.a.H())) * 0.5f);
        return c;
    });
    Paint(s, atlas::alien::kEyes, [&](const Region& r, float u, float v) {
        Col c = Mix(Rgb(10, 12, 20), Rgb(40, 44, 70), SmoothStep(0.5f, 0.0f, std::hypot(u - 0.5f, v - 0.5f)));
        // The highlight is measured in pixels and not in u and v, so it is a round dot even if the
        // region is not square: full within 3 pixels, gone at 5.
        float hl = std::hypot((u - 0.4f) * r.a.W(), (v - 0.32f) * r.a.H());
        return Mix(c, Rgb(250, 252, 255), SmoothStep(5.0f, 3.0f, hl));
    });
    Paint(s, atlas::alien::kHands, Flat(Rgb(52, 140, 52), 0.2f, 1003));
    Paint(s, atlas::alien::kGun, [&](const Region& r, float u, float v) {
        Col c = Scale(Rgb(140, 146, 158), 0.85f + 0.25f * r.Noise(u, v, 4, 2, 1004));
        if (std::fmod(v * 8, 1.0f) < 0.1f) c = Rgb(90, 94, 104);
        // The orange is mixed in after the grooves and is solid from v 0.9 on, so the last groove,
        // at 0.875, almost disappears under it.
        return Mix(c, Rgb(255, 140, 40), SmoothStep(0.78f, 0.9f, v));
    });
    Paint(s, atlas::alien::kBelt, [&](const Region&, float u, float v) {
        Col c = Mix(Rgb(72, 60, 96), Rgb(56, 46, 76), v);
        // The gold plate comes first and the smaller dark centre over it; the other way round the
        // gold would hide the centre.
        if (std::fabs(u - 0.5f) < 0.12f && std::fabs(v - 0.5f) < 0.25f) c = Rgb(230, 190, 70);
        if (std::fabs(u - 0.5f) < 0.06f && std::fabs(v - 0.5f) < 0.12f) c = Rgb(120, 90, 30);
        return c;
    });
    Paint(s, atlas::alien::kGlow, Glowing(Rgb(170, 240, 60), Rgb(250, 255, 190)));
    return s;
}

Canvas PaintBotSkin() {
    Canvas s(kSkin, kSkin, Rgb(90, 120, 170));
    const Col armour = Rgb(92, 124, 176), line = Rgb(34, 44, 66);
    Paint(s, atlas::bot::kArmour, Plates(armour, line, 2, 2, 1101));
    Paint(s, atlas::bot::kFace, [&](const Region& r, float u, float v) {
        // A painter is an ordinary callable, so the plate look can be worked out here and then
        // painted over. With one column and one row the lines run only along the region's border.
        Col c = Plates(armour, line, 1, 1, 1102)(r, u, v);
        if (std::fabs(v - 0.5f) < 0.16f && u > 0.1f && u < 0.9f) {
            c = Rgb(20, 24, 34);
            // The eyes are drawn only inside the visor strip, so their 11 pixel glow is cut off at
            // its edges. The red halo goes first and the pale core over it.
            for (float eu : {0.32f, 0.68f}) {
                float d = std::hypot((u - eu) * r.a.W(), (v - 0.5f) * r.a.H());
                c = Mix(c, Rgb(255, 80, 50), SmoothStep(11.0f, 6.0f, d));
                c = Mix(c, Rgb(255, 220, 180), SmoothStep(4.0f, 2.0f, d));
            }
        }
        return c;
    });
    Paint(s, atlas::bot::kJoint, [&](const Region& r, float u, float v) {
        // Six whole waves run down the part, so the top and bottom edges have the same shade.
        float rib = 0.5f + 0.5f * std::sin(v * 6.2831853f * 6);
        return Scale(Rgb(54, 54, 60), 0.8f + 0.3f * rib + 0.1f * r.Noise(u, v, 4, 2, 1103));
    });
    Paint(s, atlas::bot::kLamp, Glowing(Rgb(220, 40, 30), Rgb(255, 220, 190)));
    Paint(s, atlas::bot::kChest, [&](const Region& r, float u, float v) {
        Col c = Plates(armour, line, 1, 1, 1104)(r, u, v);
        // There are 24 bar pairs over the full height, and the grille shows those between v 0.5
        // and 0.85, a little over eight, starting with a dark bar.
        if (u > 0.15f && u < 0.85f && v > 0.5f && v < 0.85f)
            c = std::fmod(v * 24, 1.0f) < 0.5f ? Rgb(24, 28, 40) : Rgb(120, 130, 150);  // grille
        for (float du : {0.32f, 0.68f}) {
            float d = std::hypot((u - du) * r.a.W(), (v - 0.3f) * r.a.H());
            // From 6.5 to 8 pixels out is the rim in the line colour; inside it the pale face
            // turns slightly green towards the middle, by 30 percent at most.
            if (d < 8) c = d < 6.5f ? Mix(Rgb(240, 240, 220), Rgb(60, 200, 90), SmoothStep(5.5f, 0.0f, d) * 0.3f) : line;
        }
        return c;
    });
    Paint(s, atlas::bot::kFeet, [&](const Region& r, float u, float v) {
        Col c = Scale(Rgb(62, 66, 74), 0.9f + 0.2f * r.Noise(u, v, 4, 2, 1105));
        if (std::fmod(v * 6, 1.0f) < 0.3f) c = Rgb(36, 38, 44);
        return c;
    });
    Paint(s, atlas::bot::kHands, Plates(Rgb(170, 178, 190), Rgb(90, 96, 110), 2, 1, 1106));
    return s;
}

Canvas PaintCuciakSkin() {
    Canvas s(kSkin, kSkin, Rgb(70, 30, 60));
    Paint(s, atlas::cuciak::kShell, [&](const Region& r, float u, float v) {
        Col c = Scale(Rgb(78, 34, 70), 0.8f + 0.4f * r.Noise(u, v, 4, 4, 1201));
        CellSample cs = TileCells(u * 6, v * 6, 6, 1202);
        // The id is the same all over a cell, so a cell has either a whole spot or none. f1 grows
        // away from the cell's point, which makes the spot solid up to 0.22 and gone at 0.32.
        if (cs.id % 3 == 0) c = Mix(c, Rgb(240, 140, 40), SmoothStep(0.32f, 0.22f, cs.f1));
        c = Mix(c, Rgb(200, 160, 220), SmoothStep(0.2f, 0.0f, std::fabs(v - 0.3f)) * 0.2f);  // gloss
        return c;
    });
    Paint(s, atlas::cuciak::kBody, [&](const Region& r, float u, float v) {
        float rib = 0.5f + 0.5f * std::cos(v * 6.2831853f * 7);
        Col c = Mix(Rgb(150, 100, 110), Rgb(214, 170, 160), rib);
        return Scale(c, 0.9f + 0.15f * r.Noise(u, v, 4, 3, 1203));
    });
    Paint(s, atlas::cuciak::kLegs, [&](const Region& r, float u, float v) {
        bool band = std::fmod(v * 5, 1.0f) < 0.55f;
        Col c = band ? Rgb(86, 40, 74) : Rgb(190, 120, 60);
        return Scale(c, 0.9f + 0.2f * r.Noise(u, v, 4, 2, 1204));
    });
    Paint(s, atlas::cuciak::kEyes, [&](const Region& r, float u, float v) {
        Col c = Mix(Rgb(255, 230, 80), Rgb(220, 150, 20), std::hypot(u - 0.5f, v - 0.5f) * 1.6f);
        // The slit pupil is 3 pixels to each side at mid height and narrows to nothing at top and
        // bottom; at v 0.25 it is 1.5 pixels to each side.
        if (std::fabs(u - 0.5f) * r.a.W() < 3.0f - 6.0f * std::fabs(v - 0.5f)) c = Rgb(20, 10, 10);
        return Mix(c, Rgb(255, 255, 255), SmoothStep(4.0f, 2.0f, std::hypot((u - 0.38f) * r.a.W(), (v - 0.3f) * r.a.H())));
    });
    Paint(s, atlas::cuciak::kMandibles, [&](const Region& r, float u, float v) {
        return Mix(Rgb(240, 232, 205), Rgb(190, 170, 130), v * 0.8f + 0.2f * r.Noise(u, v, 4, 2, 1205));
    });
    return s;
}

Canvas PaintGolemSkin() {
    Canvas s(kSkin, kSkin, Rgb(110, 100, 90));
    // Builds a painter for both rock regions. The inner function copies the colours and the seed,
    // since it is used after this one has returned.
    auto stone = [](Col lo, Col hi, uint32_t seed, bool moss) {
        return [=](const Region& r, float u, float v) {
            float n = r.Noise(u, v, 4, 5, seed);
            Col c = Mix(lo, hi, n);
            CellSample cs = TileCells(u * 5, v * 5 * r.a.H() / r.a.W(), 5, seed + 1);
            // f2 - f1 falls to zero on the border between two cells, so this darkens a thin line
            // round every stone.
            c = Mix(c, Scale(lo, 0.5f), 1 - SmoothStep(0.0f, 0.05f, cs.f2 - cs.f1));
            if (moss) c = Mix(c, Rgb(70, 110, 50), SmoothStep(0.6f, 0.75f, r.Noise(u, v, 4, 3, seed + 2)) * 0.7f);
            return c;
        };
    };
    Paint(s, atlas::golem::kRock, stone(Rgb(100, 92, 82), Rgb(160, 148, 130), 1301, false));
    // The seed is ten away from the plain rock's because stone also uses seed + 1 and, with moss,
    // seed + 2.
    Paint(s, atlas::golem::kDark, stone(Rgb(66, 60, 54), Rgb(112, 104, 94), 1311, true));
    Paint(s, atlas::golem::kEyes, Glowing(Rgb(230, 90, 20), Rgb(255, 230, 140)));
    Paint(s, atlas::golem::kCore, [&](const Region& r, float u, float v) {
        CellSample cs = TileCells(u * 6, v * 3, 6, 1321);
        // The same border measure as in stone, turned round so that it is 1 in the middle of a
        // crack. It picks the colour from red to pale yellow and also how strongly it covers the
        // rock, so cracks are hottest along their centre line.
        float crack = 1 - SmoothStep(0.0f, 0.12f, cs.f2 - cs.f1);
        Col c = Scale(Rgb(70, 60, 54), 0.8f + 0.3f * r.Noise(u, v, 4, 3, 1322));
        return Mix(c, Ramp({Rgb(200, 60, 10), Rgb(255, 150, 30), Rgb(255, 240, 160)}, crack), SmoothStep(0.2f, 0.7f, crack));
    });
    return s;
}

Canvas PaintRobotSkin() {
    Canvas s(kSkin, kSkin, Rgb(160, 40, 40));
    const Col paint = Rgb(176, 44, 40), line = Rgb(60, 16, 16);
    Paint(s, atlas::robot::kArmour, [&](const Region& r, float u, float v) {
        Col c = Plates(paint, line, 2, 2, 1401)(r, u, v);
        if (std::fabs(v - 0.08f) < 0.025f) c = Rgb(236, 232, 220);  // a white trim line
        return c;
    });
    Paint(s, atlas::robot::kSteel, [&](const Region& r, float u, float v) {
        // TileFbm is called directly because Noise would keep the cells square. Here 64 cells down
        // against 4 across stretch the noise into fine streaks along u, and the period of 4 still
        // lets them meet round the part.
        float brushed = TileFbm(u * 4, v * 64, 4, 2, 1402);
        return Mix(Rgb(128, 134, 146), Rgb(186, 192, 204), brushed);
    });
    Paint(s, atlas::robot::kEye, [&](const Region&, float u, float v) {
        Col c = Mix(Rgb(255, 230, 200), Rgb(220, 20, 20), SmoothStep(0.0f, 0.45f, std::fabs(v - 0.5f)));
        // Four whole waves across the width meet without a seam where u wraps; brightness runs
        // between 0.7 and 1.
        return Scale(c, 0.85f + 0.15f * std::cos(u * 6.2831853f * 4));
    });
    Paint(s, atlas::robot::kJoints, Flat(Rgb(46, 46, 52), 0.3f, 1403));
    Paint(s, atlas::robot::kHead, [&](const Region& r, float u, float v) {
        Col c = Scale(paint, 0.9f + 0.15f * r.Noise(u, v, 4, 3, 1404));
        if (std::fabs(u - 0.5f) < 0.05f) c = Rgb(236, 232, 220);  // a stripe over the crown
        return Mix(c, Rgb(255, 255, 255), SmoothStep(0.3f, 0.0f, v) * 0.15f);
    });
    Paint(s, atlas::robot::kFists, [&](const Region& r, float u, float v) {
        Col c = Scale(Rgb(72, 74, 82), 0.85f + 0.25f * r.Noise(u, v, 4, 2, 1405));
        // Gaps start at u 0, 0.25, 0.5 and 0.75, each 3 percent of the width.
        if (std::fmod(u * 4, 1.0f) < 0.12f) c = Rgb(40, 42, 48);  // knuckle gaps
        return c;
    });
    Paint(s, atlas::robot::kFeet, Plates(Rgb(58, 60, 68), Rgb(28, 30, 34), 2, 1, 1406));
    return s;
}

Canvas PaintSaucerSkin() {
    Canvas s(kSkin, kSkin, Rgb(150, 156, 170));
    Paint(s, atlas::ufo::kHull, [&](const Region& r, float u, float v) {
        Col c = Mix(Rgb(210, 216, 228), Rgb(140, 148, 164), v);
        c = Scale(c, 0.92f + 0.12f * r.Noise(u, v, 8, 3, 1501));
        // Distance in pixels to the nearest of twelve seams. Adding a half before fmod puts the
        // zero on the seam: u 1/12 gives 1.5, then 0.5, then 0. Since one falls on u 0, the wrap
        // of the texture lies in a seam.
        float seam = std::fabs(std::fmod(u * 12 + 0.5f, 1.0f) - 0.5f) * r.a.W() / 12;
        if (seam < 0.7f) c = Rgb(90, 96, 112);
        if (std::fabs(v - 0.5f) * r.a.H() < 0.8f || std::fabs(v - 0.8f) * r.a.H() < 0.8f) c = Rgb(90, 96, 112);
        return c;
    });
    Paint(s, atlas::ufo::kDome, [&](const Region&, float u, float v) {
        // This highlight is measured in u and v, not in pixels, so it stretches with the region.
        Col c = Mix(Rgb(190, 235, 255), Rgb(70, 140, 200), v);
        float hl = std::hypot(u - 0.4f, v - 0.3f);
        return Mix(c, Rgb(255, 255, 255), SmoothStep(0.16f, 0.04f, hl) * 0.9f);
    });
    Paint(s, atlas::ufo::kLightOn, Glowing(Rgb(255, 220, 90), Rgb(255, 255, 240)));
    Paint(s, atlas::ufo::kLightOff, Glowing(Rgb(120, 60, 20), Rgb(170, 100, 40)));
    Paint(s, atlas::ufo::kUnder, [&](const Region& r, float u, float v) {
        Col c = Scale(Rgb(70, 74, 86), 0.85f + 0.25f * r.Noise(u, v, 8, 3, 1502));
        // A bell curve round mid height: 1 at v 0.5 and about 0.37 at 0.38 and 0.62. The exponent
        // is a whole number, so pow also accepts the negative values above the middle.
        float ring = std::exp(-std::pow((v - 0.5f) / 0.12f, 2.0f));
        return Mix(c, Rgb(140, 255, 200), ring);
    });
    Paint(s, atlas::ufo::kNozzles, [&](const Region& r, float u, float v) {
        Col c = Scale(Rgb(56, 58, 66), 0.85f + 0.25f * r.Noise(u, v, 8, 2, 1505));
        // Two ranges work together: the glow covers the metal from v 0.65 and is full at 0.9,
        // while its colour stays dark orange until 0.75 and reaches yellow at the rim.
        return Mix(c, Ramp({Rgb(220, 80, 20), Rgb(255, 200, 80)}, SmoothStep(0.75f, 1.0f, v)), SmoothStep(0.65f, 0.9f, v));
    });
    return s;
}

// Every skin starts from its own canvas and fixed seeds, so the order of these lines does not
// matter and a new run paints the same pictures.
void WriteSkins(const std::string& dataDir) {
    const std::string dir = dataDir + "/media/";
    WriteBmp24(dir + "alien.bmp", PaintAlienSkin());
    WriteBmp24(dir + "bot.bmp", PaintBotSkin());
    WriteBmp24(dir + "cuciak.bmp", PaintCuciakSkin());
    WriteBmp24(dir + "golem.bmp", PaintGolemSkin());
    WriteBmp24(dir + "robot1.bmp", PaintRobotSkin());
    WriteBmp24(dir + "ufotex.bmp", PaintSaucerSkin());
}

}  // namespace assetgen
