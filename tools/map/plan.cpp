// Drawing a level's plan: tiles coloured by height from deep blue (lowest)
// through green and yellow to red (highest), hazards orange with a cross,
// boxes brown (darker where stacked), turning platforms with a green ring,
// moving platforms cyan with their travel, geysers magenta, the exit white and
// bonus pick-ups blue, signs yellow, rocks grey, enemy areas outlined in their
// kind's colour with the start marked, and the solver's route in yellow.
#include "plan.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace levelmap {

namespace {

// Turns a Plan into a picture seen from above, or into JSON text. For the picture, DrawPlan makes
// a Canvas that fits the plan's extent, draws layer after layer from the ground up so that later
// ones cover earlier ones, and finally moves the pixels out. Drawing calls take world units; the
// canvas converts them to pixels and clips them. PlanJson shares nothing with the drawing but the
// Plan, and writes positions in world units.
struct Rgb {
    uint8_t r, g, b;
};

class Canvas {
public:
    // Fixes origin, scale and picture size once; the drawing methods depend on them.
    Canvas(const Plan& plan) {
        // The bounds start inside out, so the first object sets them, and x1 > x2 afterwards means
        // that nothing was counted.
        float x1 = 1e9f, x2 = -1e9f, z1 = 1e9f, z2 = -1e9f;
        auto extend = [&](float x, float z) {
            x1 = std::min(x1, x);
            x2 = std::max(x2, x);
            z1 = std::min(z1, z);
            z2 = std::max(z2, z);
        };
        for (const PlacedObject& o : plan.objects) {
            // Rocks and volcanoes do not count towards the extent, so distant scenery cannot
            // shrink the level; whatever falls outside the picture is clipped in Dot.
            if (o.kind == PlacedKind::Rock || o.kind == PlacedKind::Volcano) continue;
            extend(o.X, o.Z);
            // Travel along an axis counts where its two limits differ, so the whole path fits into
            // the picture and not just the starting place.
            if (o.kind == PlacedKind::MovingPlatform && o.XMin != o.XMax) extend(o.XMin, o.Z), extend(o.XMax, o.Z);
            if (o.kind == PlacedKind::MovingPlatform && o.ZMin != o.ZMax) extend(o.X, o.ZMin), extend(o.X, o.ZMax);
        }
        // With nothing to fit, the plan becomes a point at the origin, and the margins alone give
        // a picture of 120 x 120.
        if (x1 > x2) x1 = x2 = z1 = z2 = 0;
        const float margin = 60;
        x0_ = x1 - margin;
        // The top of the picture is the largest z, because rows count downwards while z is drawn
        // upwards.
        z0_ = z2 + margin;
        const float w = x2 - x1 + 2 * margin, h = z2 - z1 + 2 * margin;
        // Shrinks to fit 1400 x 1000 but does not enlarge. An extent of 2800 x 1000 with margins
        // gives a scale of 0.5 and a picture of 1400 x 500.
        scale_ = std::min({1400 / w, 1000 / h, 1.0f});
        r_.width = static_cast<int>(std::ceil(w * scale_));
        r_.height = static_cast<int>(std::ceil(h * scale_));
        // Fills the bytes with 255, alpha included. The loop below darkens the three colour bytes,
        // and Dot writes no alpha, so the picture stays opaque.
        r_.rgba.assign(static_cast<size_t>(r_.width) * r_.height * 4, 255);
        for (size_t i = 0; i < r_.rgba.size(); i += 4) {
            r_.rgba[i] = r_.rgba[i + 1] = r_.rgba[i + 2] = 24;
        }
    }
    float Px(float x) const { return (x - x0_) * scale_; }
    float Py(float z) const { return (z0_ - z) * scale_; }
    float S(float units) const { return units * scale_; }

    // Takes pixels, not world units. The other drawing methods end here, so this one test is what
    // keeps them inside the buffer.
    void Dot(int x, int y, Rgb c) {
        if (x < 0 || y < 0 || x >= r_.width || y >= r_.height) return;
        uint8_t* p = &r_.rgba[(static_cast<size_t>(y) * r_.width + x) * 4];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
    }
    // A square of half-size `half` world units around (x, z), with a darker rim.
    void Square(float x, float z, float half, Rgb fill, bool rim = true) {
        const int l = static_cast<int>(Px(x - half)), r = static_cast<int>(Px(x + half));
        // The top edge comes from z + half because Py flips the axis. Right and bottom are left
        // out of the loops, so two tiles that share an edge do not draw the same pixels.
        const int t = static_cast<int>(Py(z + half)), b = static_cast<int>(Py(z - half));
        const Rgb dark{static_cast<uint8_t>(fill.r / 2), static_cast<uint8_t>(fill.g / 2), static_cast<uint8_t>(fill.b / 2)};
        for (int y = t; y < b; ++y)
            for (int xx = l; xx < r; ++xx) Dot(xx, y, rim && (y == t || y == b - 1 || xx == l || xx == r - 1) ? dark : fill);
    }
    void Outline(float xa, float za, float xb, float zb, Rgb c) {
        Line(xa, za, xb, za, c);
        Line(xb, za, xb, zb, c);
        Line(xb, zb, xa, zb, c);
        Line(xa, zb, xa, za, c);
    }
    void Line(float xa, float za, float xb, float zb, Rgb c, int thick = 1) {
        const float ax = Px(xa), ay = Py(za), bx = Px(xb), by = Py(zb);
        // One more than the longer pixel distance, so that steps stay below a pixel and leave no
        // holes, and a line of no length does not divide by zero. From (0, 0) to (10, 4) n is 11,
        // giving 12 samples.
        const int n = static_cast<int>(std::max(std::fabs(bx - ax), std::fabs(by - ay))) + 1;
        for (int i = 0; i <= n; ++i) {
            const float t = static_cast<float>(i) / n;
            const int x = static_cast<int>(ax + (bx - ax) * t), y = static_cast<int>(ay + (by - ay) * t);
            // The brush is measured in pixels and does not scale: thickness 3 covers offsets -1 to
            // 1, thickness 2 covers -1 and 0.
            for (int dy = 0; dy < thick; ++dy)
                for (int dx = 0; dx < thick; ++dx) Dot(x + dx - thick / 2, y + dy - thick / 2, c);
        }
    }
    void Disc(float x, float z, float radius, Rgb c, bool ring = false) {
        // At least 1.5 pixels, so that small marks stay visible on a strongly reduced plan. As a
        // ring, only the outer 2 pixels are drawn.
        const float cx = Px(x), cy = Py(z), rr = std::max(S(radius), 1.5f);
        for (int y = static_cast<int>(cy - rr); y <= static_cast<int>(cy + rr); ++y)
            for (int xx = static_cast<int>(cx - rr); xx <= static_cast<int>(cx + rr); ++xx) {
                const float d = std::hypot(xx - cx, y - cy);
                if (d <= rr && (!ring || d >= rr - 2)) Dot(xx, y, c);
            }
    }
    // Keeps the pixels whose horizontal and vertical distances add up to at most the radius, which
    // is a square standing on its corner.
    void Diamond(float x, float z, float radius, Rgb c) {
        const float cx = Px(x), cy = Py(z), rr = std::max(S(radius), 3.0f);
        for (int y = static_cast<int>(cy - rr); y <= static_cast<int>(cy + rr); ++y)
            for (int xx = static_cast<int>(cx - rr); xx <= static_cast<int>(cx + rr); ++xx)
                if (std::fabs(xx - cx) + std::fabs(y - cy) <= rr) Dot(xx, y, c);
    }
    // Moves the pixels out and leaves the canvas without a buffer, so nothing may be drawn
    // afterwards.
    Raster Take() { return std::move(r_); }

private:
    Raster r_;
    float x0_ = 0, z0_ = 0, scale_ = 1;
};

Rgb HeightColour(float y, float lo, float hi) {
    // If the heights are the same there is no range to divide by, so the middle of the scale is
    // used: a yellowish green of 135, 190, 70.
    const float t = hi > lo ? (y - lo) / (hi - lo) : 0.5f;
    // deep blue -> green -> yellow -> red
    const Rgb stops[] = {{40, 60, 200}, {40, 170, 80}, {230, 210, 60}, {220, 60, 40}};
    const float f = std::clamp(t, 0.0f, 1.0f) * 3;
    // At the very top f is 3, which would read past the last stop; held at 2, the mix factor
    // becomes 1 and gives pure red. Lower down, y 50 between 0 and 200 gives f 0.75, three
    // quarters of the way from blue to green.
    const int i = std::min(static_cast<int>(f), 2);
    const float u = f - i;
    auto mix = [u](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a + (b - a) * u); };
    return {mix(stops[i].r, stops[i + 1].r), mix(stops[i].g, stops[i + 1].g), mix(stops[i].b, stops[i + 1].b)};
}

// The keys must equal the kind names that the plan's enemies carry; an unknown kind is drawn
// white.
Rgb EnemyColour(const std::string& kind) {
    static const std::map<std::string, Rgb> colours = {
        {"BotA", {255, 80, 80}},  {"BotB", {255, 140, 60}}, {"Cuciak", {200, 90, 255}},
        {"Golem", {160, 110, 60}}, {"Robot", {230, 230, 230}}, {"Magic", {90, 230, 230}},
    };
    auto it = colours.find(kind);
    return it == colours.end() ? Rgb{255, 255, 255} : it->second;
}

}  // namespace

Raster DrawPlan(const Plan& plan) {
    Canvas c(plan);
    // The height range comes from just the three kinds that HeightColour paints, so a high box or
    // pick-up does not shift the tile colours.
    float lo = 1e9f, hi = -1e9f;
    for (const PlacedObject& o : plan.objects)
        if (o.kind == PlacedKind::Tile || o.kind == PlacedKind::SmallTile || o.kind == PlacedKind::TurningPlatform) {
            lo = std::min(lo, o.Y);
            hi = std::max(hi, o.Y);
        }
    // Collects one kind sorted from low to high, so the higher of two overlapping objects ends up
    // on top. The sort is stable, so objects of equal height keep the plan's order. The pointers
    // refer into plan.objects, which does not change here.
    auto of = [&](PlacedKind kind) {
        std::vector<const PlacedObject*> out;
        for (const PlacedObject& o : plan.objects)
            if (o.kind == kind) out.push_back(&o);
        std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->Y < b->Y; });
        return out;
    };
    for (const PlacedObject* o : of(PlacedKind::Rock)) c.Disc(o->X, o->Z, 18, {70, 70, 70});
    for (const PlacedObject* o : of(PlacedKind::Volcano)) c.Disc(o->X, o->Z, 30, {110, 40, 30});
    for (const PlacedObject* o : of(PlacedKind::Tile)) c.Square(o->X, o->Z, 25, HeightColour(o->Y, lo, hi));
    for (const PlacedObject* o : of(PlacedKind::SmallTile)) c.Square(o->X, o->Z, 12, HeightColour(o->Y, lo, hi));
    for (const PlacedObject* o : of(PlacedKind::TurningPlatform)) {
        c.Square(o->X, o->Z, 25, HeightColour(o->Y, lo, hi));
        c.Disc(o->X, o->Z, 20, {60, 255, 60}, true);
    }
    for (const PlacedObject* o : of(PlacedKind::Hazard)) {
        // Half-size 20 against a tile's 25 leaves the border of a tile underneath in view.
        c.Square(o->X, o->Z, 20, {240, 120, 20});
        c.Line(o->X - 18, o->Z - 18, o->X + 18, o->Z + 18, {0, 0, 0});
        c.Line(o->X - 18, o->Z + 18, o->X + 18, o->Z - 18, {0, 0, 0});
    }
    // Boxes at exactly the same X and Z count as one stack, whatever their heights, and are drawn
    // as a single square.
    std::map<std::pair<float, float>, int> stacks;
    for (const PlacedObject* o : of(PlacedKind::Box)) ++stacks[{o->X, o->Z}];
    for (const auto& [at, n] : stacks) {
        // One box gives 170, two give 140, and so on down to a floor of 60, reached with five.
        // Green and blue are derived from it, which keeps the hue brown.
        const uint8_t k = static_cast<uint8_t>(std::max(60, 170 - 30 * (n - 1)));
        c.Square(at.first, at.second, 20, {k, static_cast<uint8_t>(k * 2 / 3), static_cast<uint8_t>(k / 3)});
    }
    for (const PlacedObject* o : of(PlacedKind::MovingPlatform)) {
        const Rgb cyan{40, 220, 230};
        // The travel lines come first, so the platform's square covers them where it stands.
        if (o->XMin != o->XMax) c.Line(o->XMin, o->Z, o->XMax, o->Z, cyan, 3);
        if (o->ZMin != o->ZMax) c.Line(o->X, o->ZMin, o->X, o->ZMax, cyan, 3);
        c.Square(o->X, o->Z, 25, {20, 120, 130});
        if (o->YMin != o->YMax) c.Disc(o->X, o->Z, 10, cyan);  // a lift: up and down
    }
    for (const PlacedObject* o : of(PlacedKind::Geyser)) c.Disc(o->X, o->Z, 14, {230, 60, 230});
    for (const PlacedObject* o : of(PlacedKind::Sign)) c.Disc(o->X, o->Z, 6, {250, 240, 60});
    for (const PlacedObject* o : of(PlacedKind::PickUp))
        c.Diamond(o->X, o->Z, 16, o->EndsLevel ? Rgb{255, 255, 255} : Rgb{80, 140, 255});
    for (const PlanEnemy& e : plan.enemies) {
        const Rgb col = EnemyColour(e.kind);
        // An enemy whose area has no extent gets no outline, just its disc and heading.
        if (e.X1 != e.X2 || e.Z1 != e.Z2) c.Outline(e.X1, e.Z1, e.X2, e.Z2, col);
        c.Disc(e.X, e.Z, 7, col);
        // The short line shows the heading: TY is in radians, 0 points towards +Z, up in the
        // picture, and a quarter turn points towards +X, to the right.
        c.Line(e.X, e.Z, e.X + 16 * std::sin(e.TY), e.Z + 16 * std::cos(e.TY), col);
    }
    const Rgb yellow{255, 230, 0};
    // Starts at the second point, so an empty or single-point route draws no line. The dots follow
    // in a loop of their own to lie above the lines.
    for (size_t i = 1; i < plan.route.size(); ++i)
        c.Line(plan.route[i - 1].X, plan.route[i - 1].Z, plan.route[i].X, plan.route[i].Z, yellow, 2);
    for (const RoutePoint& p : plan.route) c.Disc(p.X, p.Z, 3, yellow);
    return c.Take();
}

std::string PlanJson(const Plan& plan) {
    std::ostringstream out;
    auto str = [&](const std::string& s) {
        out << '"';
        for (char ch : s) {
            // Quotes and backslashes get a backslash in front, since they would otherwise end or
            // alter the JSON string.
            if (ch == '"' || ch == '\\') out << '\\';
            out << ch;
        }
        out << '"';
    };
    out << "{\"level\":" << plan.level << ",\"objects\":[";
    for (size_t i = 0; i < plan.objects.size(); ++i) {
        const PlacedObject& o = plan.objects[i];
        // The separator goes before each entry but the first, so the list has no trailing comma.
        out << (i ? ",\n" : "\n") << "{\"kind\":";
        str(PlacedKindName(o.kind));
        out << ",\"X\":" << o.X << ",\"Y\":" << o.Y << ",\"Z\":" << o.Z << ",\"mesh\":";
        str(o.file);
        out << ",\"texture\":";
        str(o.texture);
        out << ",\"material\":";
        str(o.material);
        if (o.kind == PlacedKind::MovingPlatform)
            out << ",\"bounds\":{\"XMin\":" << o.XMin << ",\"XMax\":" << o.XMax << ",\"YMin\":" << o.YMin
                << ",\"YMax\":" << o.YMax << ",\"ZMin\":" << o.ZMin << ",\"ZMax\":" << o.ZMax << "}";
        // Keys from here on are written just for the kinds they belong to, so a reader must expect
        // them to be absent elsewhere.
        if (o.kind == PlacedKind::Rock || o.kind == PlacedKind::Sign) out << ",\"angle\":" << o.angle;
        if (o.kind == PlacedKind::Geyser) out << ",\"Period\":" << o.Period;
        if (o.kind == PlacedKind::PickUp) out << ",\"endsLevel\":" << (o.EndsLevel ? "true" : "false");
        out << "}";
    }
    out << "\n],\"enemies\":[";
    for (size_t i = 0; i < plan.enemies.size(); ++i) {
        const PlanEnemy& e = plan.enemies[i];
        // The area is listed as two limits in X and then two in Z, not as two corner points.
        out << (i ? ",\n" : "\n") << "{\"kind\":";
        str(e.kind);
        out << ",\"X\":" << e.X << ",\"Y\":" << e.Y << ",\"Z\":" << e.Z << ",\"TY\":" << e.TY << ",\"area\":["
            << e.X1 << "," << e.X2 << "," << e.Z1 << "," << e.Z2 << "]}";
    }
    out << "\n],\"route\":[";
    for (size_t i = 0; i < plan.route.size(); ++i)
        out << (i ? "," : "") << "[" << plan.route[i].X << "," << plan.route[i].Z << "]";
    out << "]}\n";
    return out.str();
}

}  // namespace levelmap
