// Every built level against the catalogue: its object counts, its extent, the
// looks it uses (each at least once, no others), the objects with a role of
// their own where they belong, and the layout rules that keep a level
// crossable at every frame rate. One row per level; a level joins the test
// by its number in kBuiltLevels once its layout is placed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "enemies/models.h"
#include "enemies/walkers.h"
#include "engine/formats/md2.h"
#include "flow/startup.h"
#include "levels/level_table.h"
#include "support/level_replay_run.h"
#include "world/placement_log.h"
#include "world/world_fixture.h"

namespace {

// Rows fill these by position, so the member order is part of the table. Level 1's {87, 0, 1, 0,
// 8, 19, 2, 2, 9, 3} reads as 87 tiles, 1 moving platform, 8 hazards, 19 boxes, 2 geysers, 2
// pick-ups, 9 rocks and 3 signs. The first eight are compared with the game's own counters, rocks
// and signs with the placement log.
struct Counts {
    int tiles, small, moving, turning, hazards, boxes, geysers, pickups, rocks, signs;
};

// Lowest and highest position on each axis, measured at object positions and not at their edges.
// Tiles, small tiles, both platform kinds and boxes count towards it; other objects may stand
// outside.
struct Span {
    float x1, x2, y1, y2, z1, z2;
};

// Start position and travel limits of a moving platform, listed in placement order. An axis
// without a range holds 0, 0: level 3's platform has -650 to -450 on X and zeros on Y and Z.
struct PlatformFact {
    float X, Y, Z;
    const char* texture;
    float XMin, XMax, YMin, YMax, ZMin, ZMax;
};

// Listed in placement order, because the test pairs geysers by index. Texture and material must be
// written in lower case here.
struct GeyserFact {
    float X, Y, Z;
    const char* texture;
    const char* material;
    float Period;
};

// Also paired by index. The sign's file name is compared as placed, without lowering its case, so
// the spelling here must match exactly.
struct SignFact {
    float X, Y, Z, angle;
    const char* sign;
};

struct LevelFacts {
    int16_t level;
    Counts counts;
    Span span;
    // "file texture material" of every tile, small tile, platform and hazard.
    std::vector<const char*> looks;
    // "texture material" of the boxes and "file texture material" of the
    // rocks, with how many of each.
    std::map<std::string, int> boxes, rocks;
    // True makes the looks test require rock angles from 0 up to, but not including, 1/3, and at
    // least two different ones. False leaves the angles unchecked.
    bool randomRockAngles;
    // Position of the one pick-up that ends the level; each level must have exactly one.
    float exit[3];
    float bonusGain;  // 0: no bonus pick-up
    // Read for a pick-up that does not end the level, so rows with a gain of 0 leave it empty.
    float bonus[3];
    std::vector<PlatformFact> platforms;
    std::vector<GeyserFact> geysers;
    std::vector<SignFact> signs;
};

// Names are in lower case because the placed names are lowered before comparing. Some numbers are
// given twice and must be changed together: in level 2, the 12 and 20 boxes by look add up to the
// count of 32, and the 7 and 9 rocks to 16. The platform, geyser and sign lists must likewise be
// as long as their counts.
const LevelFacts kCatalogue[] = {
    {1,
     {87, 0, 1, 0, 8, 19, 2, 2, 9, 3},
     {0, 825, -40, 90, -675, 650},
     {"phell hell white", "pstred level4 red", "pstred level1 white", "pstred level2 white",
      "pstred level3 white", "pstred level6 white", "prhlava level1 white", "prhlava level3 white",
      "prhlava level4 white"},
     {{"kam4 red", 19}},
     {{"hora1 level4 red", 5}, {"hora2 level4 red", 4}},
     false,
     {94, -10, -377},
     15,
     {725, 90, 375},
     {{100, -10, -675, "level2", 0, 0, 0, 0, -700, -600}},
     {{450, 15, -225, "level1", "white", 30}, {350, -10, -625, "level4", "red", 25}},
     {{0, 0, 150, 0, "sigdanger"}, {628, 40, 200, 90, "sigruka"}, {400, 15, -303, 180, "sigrad"}}},
    {2,
     {88, 6, 1, 1, 7, 32, 1, 2, 16, 2},
     {0, 1925, -120, 25, 0, 1400},
     {"pmal level9 white", "pstred level10 white", "pstred level4 white", "pstred level6 white",
      "pstred level7 white", "pstred level8 white", "pstred level9 white", "prhlava level2 white",
      "prhlava level3 white", "prhlava level4 white", "prhlava level7 white", "prhlava level9 white"},
     {{"kam4 white", 12}, {"kam7 white", 20}},
     {{"hora3 level4 white", 7}, {"hora4 level4 white", 9}},
     false,
     {1675, -120, 1400},
     30,
     {625, 25, 175},
     {{1675, -120, 1175, "level8", 0, 0, 0, 0, 1165, 1277}},
     {{1125, -65, 450, "level8", "white", 35}},
     {{100, 0, 264, 0, "sigwc"}, {1139, -65, 125, 90, "sigsipka"}}},
    {3,
     {63, 6, 1, 3, 9, 36, 2, 1, 11, 0},
     {-1050, 400, -160, 75, 0, 1650},
     {"phell hell white", "pmal level4 red", "pmal level1 white", "pstred level4 red",
      "pstred level1 white", "pstred level2 white", "pstred level3 white", "pstred level6 white",
      "prhlava level1 white", "prhlava level3 white", "prhlava level4 white", "prhlava level6 white"},
     {{"kam4 red", 36}},
     {{"hora3 level4 red", 3}, {"hora4 level4 red", 8}},
     true,
     {-1050, -135, 1225},
     0,
     {},
     {{-450, -30, 1125, "level2", -650, -450, 0, 0, 0, 0}},
     {{0, 25, 200, "level4", "red", 100}, {50, 50, 300, "level4", "red", 50}},
     {}},
    {4,
     {59, 0, 0, 2, 13, 19, 2, 1, 12, 0},
     {-150, 1875, -160, 50, 0, 870},
     {"pstred level10 white", "pstred level4 white", "pstred level7 white", "pstred level8 white",
      "pstred level9 white", "pstred mreza1 white", "prhlava level1 white", "prhlava level2 white",
      "prhlava level4 white", "prhlava level7 white"},
     {{"kam4 white", 10}, {"kam7 white", 9}},
     {{"hora3 level4 white", 3}, {"hora3 level7 white", 1}, {"hora4 level4 white", 6},
      {"hora4 level7 white", 2}},
     true,
     {1875, -110, 670},
     0,
     {},
     {},
     {{50, 20, 345, "level8", "white", 50}, {1000, 20, 745, "level4", "white", 50}},
     {}},
    {5,
     {82, 0, 1, 0, 16, 23, 2, 1, 10, 0},
     {-50, 1465, -125, 100, -5, 920},
     {"phell hell white", "pstred level4 red", "pstred level1 white", "pstred level2 white",
      "pstred level3 white", "pstred level6 white", "hora3 level4 red", "prhlava level1 white",
      "prhlava level2 white", "prhlava level3 white"},
     {{"kam4 red", 23}},
     {{"hora3 level4 red", 4}, {"hora4 level1 white", 1}, {"hora4 level4 red", 5}},
     false,
     {1465, 85, 70},
     0,
     {},
     {{465, 60, 670, "level2", 0, 0, 0, 0, 610, 750}},
     {{25, 0, 325, "level6", "white", 40}, {515, 60, 445, "level1", "white", 40}},
     {}},
    {6,
     {73, 4, 3, 8, 12, 38, 2, 1, 13, 0},
     {-50, 1445, -150, 60, -50, 1250},
     {"pmal level4 white", "pstred level10 white", "pstred level2 white", "pstred level4 white",
      "pstred level6 white", "pstred level7 white", "pstred level8 white", "pstred level9 white",
      "pstred mreza1 white", "prhlava level1 white", "prhlava level10 white", "prhlava level8 white",
      "prhlava level9 white"},
     {{"kam4 white", 26}, {"kam7 white", 12}},
     {{"hora1 level4 white", 1}, {"hora3 level4 white", 5}, {"hora4 level4 white", 7}},
     false,
     {395, 0, 1100},
     0,
     {},
     {{1245, -50, 550, "level2", 1245, 1445, 0, 0, 0, 0},
      {1345, -50, 650, "level2", 1245, 1445, 0, 0, 0, 0},
      {1445, -50, 750, "level2", 1245, 1445, 0, 0, 0, 0}},
     {{345, 40, 200, "level8", "white", 42}, {845, 0, 1100, "level8", "white", 42}},
     {}},
    {7,
     {78, 4, 5, 5, 4, 45, 1, 1, 15, 0},
     {-100, 900, -110, 95, 0, 1675},
     {"phell hell white", "pmal level4 red", "pstred level4 red", "pstred level1 white",
      "pstred level2 white", "pstred level3 white", "prhlava level2 white", "prhlava level4 white",
      "prhlava level6 white"},
     {{"kam4 red", 45}},
     {{"hora1 level4 red", 1}, {"hora3 level4 red", 6}, {"hora4 level4 red", 8}},
     true,
     {325, 20, 1275},
     0,
     {},
     {{100, 20, 1625, "level2", 0, 0, 0, 0, 1525, 1725},
      {200, 20, 1625, "level2", 0, 0, 0, 0, 1525, 1725},
      {300, 20, 1625, "level2", 0, 0, 0, 0, 1525, 1725},
      {300, -35, 375, "level2", 0, 0, -35, 100, 0, 0},
      {300, 90, 775, "level2", 0, 0, 0, 0, 700, 950}},
     {{-100, 25, 800, "level4", "red", 50}},
     {}},
    {8,
     {75, 6, 2, 5, 8, 37, 2, 1, 13, 0},
     {0, 2500, -215, 125, -575, 600},
     {"pmal level9 white", "pstred level2 white", "pstred level4 white", "pstred level7 white",
      "pstred level8 white", "pstred level9 white", "prhlava level1 white", "prhlava level4 white",
      "prhlava level6 white", "prhlava level8 white"},
     {{"kam4 white", 12}, {"kam7 white", 25}},
     {{"hora3 level4 white", 4}, {"hora3 level7 white", 1}, {"hora4 level4 white", 7},
      {"hora4 level7 white", 1}},
     true,
     {2450, -55, -425},
     0,
     {},
     {{750, 75, 600, "level2", 725, 925, 0, 0, 0, 0}, {1000, -25, 300, "level2", 0, 0, -75, 250, 0, 0}},
     {{1250, 25, -350, "level2", "white", 50}, {50, 25, 250, "level4", "white", 50}},
     {}},
};

// The levels whose layout is placed; the others still stand as empty worlds.
const int16_t kBuiltLevels[] = {1, 2, 3, 4, 5, 6, 7, 8};

// The parameter is unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII letters.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Joins the three names with single spaces, the form the catalogue uses, as in "phell hell white".
// Changing the order or the separator here means changing all looks and rock keys in the table.
std::string Look(const PlacedObject& o) { return Lower(o.file + " " + o.texture + " " + o.material); }

// A level built without a running game loop: the state after the build, plus a log of what the
// build placed. Each test makes its own, so no test sees another's changes.
struct BuiltLevel {
    GameState g = HeadlessGame();
    PlacementLog log;
    // The level number must be one that FindLevel knows, as its result is used without a check.
    // The number and language are set before the assets load, since LoadLevelAssets is handed
    // nothing but the game state.
    explicit BuiltLevel(int16_t level) {
        StartPlay(g);
        g.LevelNo = level;
        g.LanguageName = "english";
        AllModels(g);
        LoadLevelAssets(g);
        // The log is attached just for the build call, so it holds the level's own placements in
        // their order. It is detached before FinishLevel, and the game state keeps no pointer to
        // the log afterwards.
        g.Placed = &log;
        FindLevel(level)->build(g);
        g.Placed = nullptr;
        FinishLevel(g);
    }
    // Keeps placement order, which the platform, geyser and sign checks depend on when they pair
    // by index. The pointers lead into the log, so they are good as long as this object lives and
    // the log does not grow.
    std::vector<const PlacedObject*> Of(PlacedKind kind) const {
        std::vector<const PlacedObject*> out;
        for (const PlacedObject& o : log.objects)
            if (o.kind == kind) out.push_back(&o);
        return out;
    }
    // Floor of height y holding the point: standard tiles within 25 (or a
    // small tile within 20) of it.
    bool FloorAt(float x, float y, float z, bool smallTilesToo = true) const {
        // LastS is the index of the last tile, not a count, hence the <=. Moving and turning
        // platforms are not searched, so an object resting on one of those alone would not be
        // found to have a floor.
        for (int k = 0; k <= g.LastS; ++k) {
            const ObjRec& t = g.ObjS[k];
            // The edges are included: a tile at X 100 holds points from 75 to 125, so tiles 50
            // apart leave no gap between them. The height must match exactly, with no tolerance.
            if (std::fabs(t.X - x) <= 25 && std::fabs(t.Z - z) <= 25 && t.Y == y) return true;
        }
        if (smallTilesToo)
            for (int k = 0; k <= g.LastW; ++k) {
                const ObjRec& t = g.ObjW[k];
                if (std::fabs(t.X - x) <= 20 && std::fabs(t.Z - z) <= 20 && t.Y == y) return true;
            }
        return false;
    }
};

// The reference leads into the constant table and stays valid for the whole run. A level listed in
// kBuiltLevels without a row throws, which fails its tests instead of comparing it with another
// level's facts.
const LevelFacts& RowOf(int16_t level) {
    for (const LevelFacts& c : kCatalogue)
        if (c.level == level) return c;
    throw std::invalid_argument("no catalogue row");
}

using LevelCatalogue = ::testing::TestWithParam<int16_t>;

// Compares totals and extent, so a forgotten or doubled row shows up here even when its look and
// position are plausible.
TEST_P(LevelCatalogue, CountsAndExtent) {
    const LevelFacts& c = RowOf(GetParam());
    const BuiltLevel b(c.level);
    const Counts& n = c.counts;
    EXPECT_EQ(b.g.CountS, n.tiles);
    EXPECT_EQ(b.g.CountW, n.small);
    EXPECT_EQ(b.g.CountA, n.moving);
    EXPECT_EQ(b.g.CountF, n.turning);
    EXPECT_EQ(b.g.CountP, n.hazards);
    EXPECT_EQ(b.g.CountBox, n.boxes);
    EXPECT_EQ(b.g.CountGejzir, n.geysers);
    EXPECT_EQ(b.g.CountLekar, n.pickups);
    EXPECT_EQ(b.Of(PlacedKind::Rock).size(), static_cast<size_t>(n.rocks));
    EXPECT_EQ(b.Of(PlacedKind::Sign).size(), static_cast<size_t>(n.signs));
    // Volcanoes have no column in the table: level 1 has two and the other levels none.
    EXPECT_EQ(b.Of(PlacedKind::Volcano).size(), c.level == 1 ? 2u : 0u);

    // The start values lie far outside any level, so the first counted object replaces both. If
    // nothing were counted they would stay and the comparisons below would fail.
    float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
    for (const PlacedObject& o : b.log.objects) {
        if (o.kind != PlacedKind::Tile && o.kind != PlacedKind::SmallTile && o.kind != PlacedKind::MovingPlatform &&
            o.kind != PlacedKind::TurningPlatform && o.kind != PlacedKind::Box)
            continue;
        const float p[3] = {o.X, o.Y, o.Z};
        for (int a = 0; a < 3; ++a) {
            lo[a] = std::fmin(lo[a], p[a]);
            hi[a] = std::fmax(hi[a], p[a]);
        }
    }
    const Span& s = c.span;
    // Exact float comparison works here because fmin and fmax hand back one of the placed values
    // without computing a new one.
    EXPECT_EQ(lo[0], s.x1);
    EXPECT_EQ(hi[0], s.x2);
    EXPECT_EQ(lo[1], s.y1);
    EXPECT_EQ(hi[1], s.y2);
    EXPECT_EQ(lo[2], s.z1);
    EXPECT_EQ(hi[2], s.z2);
}

// Tiles, platforms and hazards are compared as a set, where repeats do not matter; boxes and rocks
// are compared with their numbers.
TEST_P(LevelCatalogue, LooksAreExactlyTheLevelsOwn) {
    const LevelFacts& c = RowOf(GetParam());
    const BuiltLevel b(c.level);
    std::set<std::string> used;
    std::map<std::string, int> boxes, rocks;
    for (const PlacedObject& o : b.log.objects) {
        switch (o.kind) {
            case PlacedKind::Tile:
            case PlacedKind::SmallTile:
            case PlacedKind::MovingPlatform:
            case PlacedKind::TurningPlatform:
            case PlacedKind::Hazard: used.insert(Look(o)); break;
            // The mesh is left out of the box key, so "kam4 red" is texture and material, while a
            // rock key such as "hora1 level4 red" starts with the mesh.
            case PlacedKind::Box: ++boxes[Lower(o.texture + " " + o.material)]; break;
            case PlacedKind::Rock: ++rocks[Look(o)]; break;
            default: break;
        }
    }
    // Building strings from the table's pointers makes the set compare text and not addresses. Set
    // equality works both ways: a listed look that is not placed fails, and so does a placed look
    // that is not listed.
    const std::set<std::string> wanted(c.looks.begin(), c.looks.end());
    EXPECT_EQ(used, wanted);
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_EQ(rocks, c.rocks);
    // Each placement kind keeps to its own mesh.
    for (const PlacedObject* o : b.Of(PlacedKind::SmallTile)) EXPECT_EQ(Lower(o->file), "pmal");
    // Standard tiles have no such check, as they use several meshes: level 5 lists "hora3 level4
    // red", which can only be a standard tile because the other kinds in that set are held to
    // their meshes here.
    for (const PlacedObject* o : b.Of(PlacedKind::Hazard)) EXPECT_EQ(Lower(o->file), "prhlava");
    for (const PlacedObject* o : b.Of(PlacedKind::TurningPlatform)) EXPECT_EQ(Lower(o->file), "pstred");
    for (const PlacedObject* o : b.Of(PlacedKind::MovingPlatform)) EXPECT_EQ(Lower(o->file), "pstred");
    // Rock angles: as laid out, or the random source's [0, 1) divided by 3.
    std::set<float> angles;
    for (const PlacedObject* o : b.Of(PlacedKind::Rock)) {
        angles.insert(o->angle);
        if (c.randomRockAngles) {
            EXPECT_GE(o->angle, 0);
            EXPECT_LT(o->angle, 1.0f / 3);
        }
    }
    if (c.randomRockAngles) {
        // The rows with random angles have 11 or more rocks, so equal angles throughout mean the
        // random source was not drawn from for each rock.
        EXPECT_GT(angles.size(), 1u) << "the random angles are all the same";
    }
}

TEST_P(LevelCatalogue, ObjectsWithARoleWhereTheyBelong) {
    const LevelFacts& c = RowOf(GetParam());
    const BuiltLevel b(c.level);
    // Must be an ASSERT: front() on an empty log is undefined, so the test has to stop here.
    ASSERT_FALSE(b.log.objects.empty());
    const PlacedObject& start = b.log.objects.front();
    EXPECT_EQ(start.kind, PlacedKind::Tile);
    // Seven characters take in the space after the name, so a longer mesh name that merely begins
    // with "pstred" does not pass.
    EXPECT_EQ(Look(start).substr(0, 7), "pstred ");
    EXPECT_EQ(start.X, 0);
    EXPECT_EQ(start.Y, 0);
    EXPECT_EQ(start.Z, 0);

    int exits = 0, bonuses = 0;
    for (int k = 0; k <= b.g.LastLekar; ++k) {
        const LekarRec& p = b.g.ObjLekar[static_cast<size_t>(k)];
        // Pick-ups placed by the level builder give slow motion or end the level; the other three
        // gains must sum to 0.
        EXPECT_EQ(p.HealthGain + p.IntervalCut + p.DamageGain, 0);
        if (p.EndsLevel) {
            ++exits;
            EXPECT_EQ(p.X, c.exit[0]);
            EXPECT_EQ(p.Y, c.exit[1]);
            EXPECT_EQ(p.Z, c.exit[2]);
            EXPECT_EQ(p.SlowMoGain, 0);
        } else {
            ++bonuses;
            EXPECT_EQ(p.SlowMoGain, c.bonusGain);
            EXPECT_EQ(p.X, c.bonus[0]);
            EXPECT_EQ(p.Y, c.bonus[1]);
            EXPECT_EQ(p.Z, c.bonus[2]);
        }
    }
    EXPECT_EQ(exits, 1);
    // In a row with a bonusGain of 0, any pick-up that does not end the level makes this count 1
    // instead of 0 and fails.
    EXPECT_EQ(bonuses, c.bonusGain > 0 ? 1 : 0);
    for (const PlacedObject* o : b.Of(PlacedKind::PickUp))
        EXPECT_EQ(Look(*o), o->EndsLevel ? "dend dia2 white" : "dblue dia1 white");

    const auto platforms = b.Of(PlacedKind::MovingPlatform);
    // Stops the test on a wrong number, because the loop indexes the catalogue list by the placed
    // platforms' index.
    ASSERT_EQ(platforms.size(), c.platforms.size());
    for (size_t i = 0; i < platforms.size(); ++i) {
        const PlacedObject& o = *platforms[i];
        const PlatformFact& f = c.platforms[i];
        // Comparing whole vectors makes one failure print all nine numbers of both sides. The
        // match is exact, so the table must hold the very values the build passes.
        EXPECT_EQ(std::vector<float>({o.X, o.Y, o.Z, o.XMin, o.XMax, o.YMin, o.YMax, o.ZMin, o.ZMax}),
                  std::vector<float>({f.X, f.Y, f.Z, f.XMin, f.XMax, f.YMin, f.YMax, f.ZMin, f.ZMax}))
            << "moving platform " << i;
        EXPECT_EQ(Lower(o.texture), f.texture) << "moving platform " << i;
    }
    const auto geysers = b.Of(PlacedKind::Geyser);
    ASSERT_EQ(geysers.size(), c.geysers.size());
    for (size_t i = 0; i < geysers.size(); ++i) {
        const PlacedObject& o = *geysers[i];
        const GeyserFact& f = c.geysers[i];
        EXPECT_EQ(std::vector<float>({o.X, o.Y, o.Z, o.Period}), std::vector<float>({f.X, f.Y, f.Z, f.Period}))
            << "geyser " << i;
        EXPECT_EQ(Lower(o.texture + " " + o.material), std::string(f.texture) + " " + f.material) << "geyser " << i;
    }
    const auto signs = b.Of(PlacedKind::Sign);
    ASSERT_EQ(signs.size(), c.signs.size());
    for (size_t i = 0; i < signs.size(); ++i) {
        const PlacedObject& o = *signs[i];
        const SignFact& f = c.signs[i];
        EXPECT_EQ(std::vector<float>({o.X, o.Y, o.Z, o.angle}), std::vector<float>({f.X, f.Y, f.Z, f.angle}))
            << "sign " << i;
        EXPECT_EQ(o.file, f.sign) << "sign " << i;
    }
}

TEST_P(LevelCatalogue, HazardsPickUpsGeysersAndBoxesStandOnSomething) {
    const BuiltLevel b(GetParam());
    // The false leaves out small tiles: a hazard needs a standard tile at exactly its own height,
    // while geysers, pick-ups and boxes may also stand on a small one.
    for (const PlacedObject* o : b.Of(PlacedKind::Hazard))
        EXPECT_TRUE(b.FloorAt(o->X, o->Y, o->Z, false)) << "hazard at " << o->X << " " << o->Y << " " << o->Z;
    for (const PlacedObject* o : b.Of(PlacedKind::Geyser))
        EXPECT_TRUE(b.FloorAt(o->X, o->Y, o->Z)) << "geyser at " << o->X << " " << o->Y << " " << o->Z;
    for (const PlacedObject* o : b.Of(PlacedKind::PickUp))
        EXPECT_TRUE(b.FloorAt(o->X, o->Y, o->Z)) << "pick-up at " << o->X << " " << o->Y << " " << o->Z;
    const auto boxes = b.Of(PlacedKind::Box);
    for (const PlacedObject* o : boxes) {
        bool onBox = false;
        // A box may rest on another at the same X and Z, 45 lower. As each box is checked, a stack
        // at heights 0, 45 and 90 holds only if the bottom one has a floor: 90 needs 45, 45 needs
        // 0, and 0 needs a tile.
        for (const PlacedObject* under : boxes) onBox |= under->X == o->X && under->Z == o->Z && under->Y == o->Y - 45;
        EXPECT_TRUE(b.FloorAt(o->X, o->Y, o->Z) || onBox) << "box at " << o->X << " " << o->Y << " " << o->Z;
    }
}

// Walking onto a tile up to one step higher works (TimeScale(3.5 x 2.4): 8.4 at
// 30 frames a second, 1.05 at 240), so two neighbouring floors either share a
// height or differ by more than the largest step, and nothing depends on the
// frame rate. Floors neighbour when the alien can stand on both at once.
TEST_P(LevelCatalogue, NeighbouringFloorsShareAHeightOrDifferByMoreThanAStep) {
    const BuiltLevel b(GetParam());
    // Half is the reach of a floor from its centre, larger than the 25 FloorAt allows for standard
    // tiles. Two standard tiles thus neighbour when less than 80 apart on both axes, a standard
    // and a small one when less than 60 apart. The name, such as "S12", identifies the floor in a
    // failure message.
    struct Floor {
        float X, Y, Z, half;
        std::string name;
    };
    // Standard, small and turning floors go in; moving platforms are left out.
    std::vector<Floor> floors;
    for (int k = 0; k <= b.g.LastS; ++k)
        floors.push_back({b.g.ObjS[k].X, b.g.ObjS[k].Y, b.g.ObjS[k].Z, 40, "S" + std::to_string(k)});
    for (int k = 0; k <= b.g.LastW; ++k)
        floors.push_back({b.g.ObjW[k].X, b.g.ObjW[k].Y, b.g.ObjW[k].Z, 20, "W" + std::to_string(k)});
    for (int k = 0; k <= b.g.LastF; ++k)
        floors.push_back({b.g.ObjF[k].X, b.g.ObjF[k].Y, b.g.ObjF[k].Z, 40, "F" + std::to_string(k)});
    for (size_t i = 0; i < floors.size(); ++i)
        for (size_t j = i + 1; j < floors.size(); ++j) {
            const Floor &a = floors[i], &o = floors[j];
            const float reach = a.half + o.half;
            // Being out of reach on one axis is enough to separate two floors.
            if (std::fabs(a.X - o.X) >= reach || std::fabs(a.Z - o.Z) >= reach) continue;
            const float dy = std::fabs(a.Y - o.Y);
            // The limit of 10 lies above the largest step of 8.4. Heights of 0 and -15 pass as a
            // real drop, while 0 and -5 fail, because a step of 8.4 would climb that and one of
            // 1.05 would not.
            EXPECT_TRUE(dy == 0 || dy >= 10) << a.name << " and " << o.name << " differ by " << dy;
        }
    // Standard tiles do not overlap one another unless one is well above.
    for (int i = 0; i <= b.g.LastS; ++i)
        for (int j = i + 1; j <= b.g.LastS; ++j) {
            const ObjRec &a = b.g.ObjS[i], &o = b.g.ObjS[j];
            // The strict limits let tiles touch: centres 50 apart pass at equal height. Centres 40
            // apart fail at heights 0 and 20, but pass at 0 and 25.
            EXPECT_FALSE(std::fabs(a.X - o.X) < 50 && std::fabs(a.Z - o.Z) < 50 && std::fabs(a.Y - o.Y) < 25)
                << "S" << i << " and S" << j << " overlap";
        }
}

// Solid objects as their meshes stand: a tile's or platform's slab reaches 25
// from its middle and 25 down from its top, a small tile's 20 and 20, a crate
// 25 and 45 up from its foot.
struct Solid {
    float x1, x2, y1, y2, z1, z2;
    std::string name;
    bool Cuts(const Solid& o) const {
        return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2 && z1 < o.z2 && o.z1 < z2;
    }
};

Solid SlabAt(const ObjRec& o, float half, float depth, std::string name) {
    return {o.X - half, o.X + half, o.Y - depth, o.Y, o.Z - half, o.Z + half, std::move(name)};
}

Solid CrateAt(const ObjRec& o, std::string name) {
    return {o.X - 25, o.X + 25, o.Y, o.Y + 45, o.Z - 25, o.Z + 25, std::move(name)};
}

// No crate stands inside another (their faces would fight for the same pixels),
// and no moving platform slides into a tile or crate anywhere along its travel,
// the overshoot of one frame past each bound included.
TEST_P(LevelCatalogue, NoObjectRunsIntoAnother) {
    const BuiltLevel b(GetParam());
    const GameState& g = b.g;
    std::vector<Solid> fixed, crates;
    for (int k = 0; k <= g.LastS; ++k) fixed.push_back(SlabAt(g.ObjS[k], 25, 25, "S" + std::to_string(k)));
    for (int k = 0; k <= g.LastW; ++k) fixed.push_back(SlabAt(g.ObjW[k], 20, 20, "W" + std::to_string(k)));
    for (int k = 0; k <= g.LastF; ++k) fixed.push_back(SlabAt(g.ObjF[k], 25, 25, "F" + std::to_string(k)));
    for (int k = 0; k <= g.LastBox; ++k) crates.push_back(CrateAt(g.ObjBox[k], "box" + std::to_string(k)));
    for (size_t i = 0; i < crates.size(); ++i)
        for (size_t j = i + 1; j < crates.size(); ++j)
            EXPECT_FALSE(crates[i].Cuts(crates[j])) << crates[i].name << " and " << crates[j].name << " overlap";
    fixed.insert(fixed.end(), crates.begin(), crates.end());
    // Past a bound a platform runs on by up to one step (a frame of one time
    // unit, the largest of the committed replays) before it turns. A stop that
    // meets the platform edge to edge at the bound, as every level docks its
    // platforms, takes exactly that step; anything nearer is run into.
    const float overshoot = 1.5f * g.SpeedFactor;
    for (int k = 0; k <= g.LastA; ++k) {
        const ObjRec& a = g.ObjA[k];
        Solid swept = SlabAt(a, 25, 25, "A" + std::to_string(k));
        auto sweep = [&](float lo, float hi, float at, float& from, float& to) {
            if (lo == hi) return;
            from += lo - overshoot - at;
            to += hi + overshoot - at;
        };
        sweep(a.XMin, a.XMax, a.X, swept.x1, swept.x2);
        sweep(a.YMin, a.YMax, a.Y, swept.y1, swept.y2);
        sweep(a.ZMin, a.ZMax, a.Z, swept.z1, swept.z2);
        for (const Solid& o : fixed) {
            if (!swept.Cuts(o)) continue;
            const float depth = std::fmin(std::fmin(std::fmin(swept.x2 - o.x1, o.x2 - swept.x1),
                                                    std::fmin(swept.z2 - o.z1, o.z2 - swept.z1)),
                                          std::fmin(swept.y2 - o.y1, o.y2 - swept.y1));
            EXPECT_LE(depth, overshoot + 0.01f) << swept.name << " runs " << depth << " into " << o.name;
        }
    }
}

// Walkers that keep to the ground stand on floor of their own height: a Bot B
// where it starts, a Bot A's, cuciak's, golem's and robot's whole area.
TEST_P(LevelCatalogue, GroundEnemiesStandOnTheirFloor) {
    const BuiltLevel b(GetParam());
    const GameState& g = b.g;
    for (int i = 0; i < static_cast<int>(g.BotBCount); ++i) {
        const Enemy& e = g.BotB[static_cast<size_t>(i)];
        EXPECT_TRUE(BotBGround(g, {e.X, e.Y, e.Z})) << "Bot B " << i;
    }
    auto area = [&](const char* kind, const auto& store, float count) {
        for (int i = 0; i < static_cast<int>(count); ++i) {
            const Enemy& e = store[static_cast<size_t>(i)];
            for (float x = e.X1; x <= e.X2; x += (e.X2 - e.X1) / 8)
                for (float z = e.Z1; z <= e.Z2; z += (e.Z2 - e.Z1) / 4)
                    EXPECT_TRUE(b.FloorAt(x, e.Y, z)) << kind << " " << i << " roams over nothing at " << x << " " << z;
        }
    };
    area("Bot A", g.BotA, g.BotACount);
    area("cuciak", g.Cuciak, g.CuciakCount);
    area("golem", g.Golem, g.GolemCount);
    area("robot", g.Robot, g.RobotCount);
}

// Where a ground enemy's model touches the floor: the vertices of its pose
// (as the scene draws it: frame, scale, turn and place) that lie within 10 of
// its feet, in the ground plane. A bot, cuciak, golem or robot stands on them
// while it walks and lies on them once dead.
std::vector<Vec2> Footprint(const engine::ModelInstance& m, float feet) {
    std::vector<Vec3> local;
    engine::InterpolateMd2(*m.data, m.frame, local);
    std::vector<Vec2> out;
    for (const Vec3& v : local) {
        const Vec3 s{v.x * m.scale.x, v.y * m.scale.y, v.z * m.scale.z};
        const Vec3 w = m.orientation * s;
        if (m.position.y + w.y < feet + 10) out.push_back({m.position.x + w.x, m.position.z + w.z});
    }
    return out;
}

// Floor of height y under (x, z) as the walkers meet it: within 40 of a tile's
// or turning platform's middle, 20 of a small tile's (the widths the alien
// stands on too).
bool WalkedFloorAt(const GameState& g, float x, float y, float z) {
    auto on = [&](const auto& store, int last, float half) {
        for (int k = 0; k <= last; ++k) {
            const ObjRec& t = store[static_cast<size_t>(k)];
            if (t.Y == y && std::fabs(t.X - x) <= half && std::fabs(t.Z - z) <= half) return true;
        }
        return false;
    };
    return on(g.ObjS, g.LastS, 40) || on(g.ObjW, g.LastW, 20) || on(g.ObjF, g.LastF, 40);
}

struct GroundEnemy {
    const char* kind;
    const Enemy* e;
    std::vector<int> models;  // the slot's models; the one at the enemy's place is shown
};

std::vector<GroundEnemy> GroundEnemies(const GameState& g) {
    std::vector<GroundEnemy> out;
    const EnemyHandles& h = g.EnemyH;
    for (int i = 0; i < static_cast<int>(g.BotACount); ++i)
        out.push_back({"Bot A", &g.BotA[static_cast<size_t>(i)], {h.botA[i].walk, h.botA[i].spin, h.botA[i].death}});
    for (int i = 0; i < static_cast<int>(g.BotBCount); ++i) {
        const auto& m = h.botB[static_cast<size_t>(i)];
        out.push_back({"Bot B", &g.BotB[static_cast<size_t>(i)], {m.walk, m.spin, m.death, m.kick, m.hop}});
    }
    for (int i = 0; i < static_cast<int>(g.CuciakCount); ++i)
        out.push_back({"cuciak", &g.Cuciak[static_cast<size_t>(i)], {h.cuciak[static_cast<size_t>(i)]}});
    for (int i = 0; i < static_cast<int>(g.GolemCount); ++i)
        out.push_back({"golem", &g.Golem[static_cast<size_t>(i)], {h.golem[static_cast<size_t>(i)]}});
    for (int i = 0; i < static_cast<int>(g.RobotCount); ++i)
        out.push_back({"robot", &g.Robot[static_cast<size_t>(i)], {h.robot[static_cast<size_t>(i)]}});
    return out;
}

// Where the shown model of the enemy rests: the middle of its footprint (the
// feet of a walker, the whole body of one lying dead); false when no model of
// the slot stands at the enemy's place.
bool RestingPoint(const GameState& g, const GroundEnemy& ge, Vec2& at) {
    const engine::Scene& scene = g.ctx->scene;
    for (int handle : ge.models) {
        if (handle < 0) continue;
        const engine::ModelInstance& m = scene.models[static_cast<size_t>(handle)];
        if (!m.alive || !m.data || m.position.x != ge.e->X || m.position.z != ge.e->Z) continue;
        const std::vector<Vec2> foot = Footprint(m, ge.e->Y);
        if (foot.empty()) return false;
        at = {0, 0};
        for (const Vec2& p : foot) at = {at.x + p.x, at.y + p.y};
        at = {at.x / static_cast<float>(foot.size()), at.y / static_cast<float>(foot.size())};
        return true;
    }
    return false;
}

// Known to be off its floor along a committed replay, still to be mended:
// level 2's Bot B2 stops for a frame at the end of its column, 40.1 from the
// tile's middle.
const std::set<std::pair<std::string, std::string>> kStillOverTheEdge = {
    {"level2.replay", "Bot B 1"},
    {"level2_dt05.replay", "Bot B 1"},
};

// Along every committed replay, every ground enemy's drawn model, walking or
// dead, rests on floor of its own height (a Bot B in a hop is in the air): a
// walker's own point, or the middle of the body of one lying dead, lies within
// the width the walkers stand on.
TEST(EnemiesAlongTheReplays, StandAndLieOnTheirFloor) {
    for (const LevelReplayFile& r : CommittedLevelReplays()) {
        std::map<std::string, int> off;  // frames per enemy, the first place
        std::map<std::string, std::string> first;
        PlayLevelReplay(r, [&](const GameState& g) {
            int n = 0;
            for (const GroundEnemy& ge : GroundEnemies(g)) {
                const std::string who = std::string(ge.kind) + " " + std::to_string(n++);
                if (ge.e->Jumping) continue;
                // A walker stands at its own point; a dead body rests where it lies.
                Vec2 at{ge.e->X, ge.e->Z};
                if (ge.e->Zivot <= 0 && !RestingPoint(g, ge, at)) continue;
                if (WalkedFloorAt(g, at.x, ge.e->Y, at.y)) continue;
                if (off[who]++ == 0)
                    first[who] = "frame " + std::to_string(g.ctx->FrameNumber()) + " at " + std::to_string(at.x) + " " +
                                 std::to_string(at.y) + (ge.e->Zivot <= 0 ? " (dead)" : "");
            }
        });
        for (const auto& [who, frames] : off) {
            if (!kStillOverTheEdge.count({r.file, who}))
                ADD_FAILURE() << r.file << ": " << who << " off its floor on " << frames << " frames, first "
                              << first[who];
        }
        for (const auto& [file, who] : kStillOverTheEdge) {
            if (file == r.file) {
                EXPECT_TRUE(off.count(who)) << file << ": " << who << " lies on its floor now";
            }
        }
    }
}

// Catches a placement row whose life and damage changed places: every enemy
// of the game outlives more than one of its own blows.
TEST_P(LevelCatalogue, EnemiesHaveMoreLifeThanDamage) {
    const BuiltLevel b(GetParam());
    const GameState& g = b.g;
    // The comparison is strict, so equal values fail too. A row meant as life 100 and damage 20
    // passes, and the same row swapped gives 20 > 100 and fails. Requiring damage above 0 also
    // catches a row where it was left unset.
    auto check = [&](const char* kind, const auto& store, float count) {
        for (int i = 0; i < static_cast<int>(count); ++i) {
            const Enemy& e = store[static_cast<size_t>(i)];
            EXPECT_GT(e.Zivot, e.Sila) << kind << " " << i;
            EXPECT_GT(e.Sila, 0) << kind << " " << i;
        }
    };
    check("Bot A", g.BotA, g.BotACount);
    check("Bot B", g.BotB, g.BotBCount);
    check("cuciak", g.Cuciak, g.CuciakCount);
    check("golem", g.Golem, g.GolemCount);
    check("robot", g.Robot, g.RobotCount);
}

// Runs each TEST_P above once for every number in kBuiltLevels, so adding a level there needs a
// catalogue row as well.
INSTANTIATE_TEST_SUITE_P(Levels, LevelCatalogue, ::testing::ValuesIn(kBuiltLevels),
                         [](const ::testing::TestParamInfo<int16_t>& param) {
                             // Gives the runs readable names such as "Level3". Test names must be
                             // unique, so a level may appear in kBuiltLevels just once.
                             return "Level" + std::to_string(param.param);
                         });

// Level 1's rows that the catalogue gives in full: the crate, the first rock,
// the volcanoes by their names, and the first geyser named after the 87 tiles.
TEST(Level1Rows, TheRowsGivenInFull) {
    const BuiltLevel b(1);
    bool crate = false;
    for (const PlacedObject* o : b.Of(PlacedKind::Box)) crate |= o->X == 0 && o->Y == 0 && o->Z == 550;
    EXPECT_TRUE(crate) << "no crate at (0, 0, 550)";
    // Looks in the mesh builder instead of the log, so the generated names are checked too; a
    // result of 0 or more means the name was found.
    EXPECT_GE(b.g.MeshBuilder.Find("rock256-45-100"), 0);
    EXPECT_GE(b.g.MeshBuilder.Find("Sop-200-70-200"), 0);
    EXPECT_GE(b.g.MeshBuilder.Find("Sop654-70-720"), 0);
    // The name joins the tile count 87 with the position 450, 15, -225, the first geyser in level
    // 1's row. Placing the geyser before the last tile, or changing the number of tiles, changes
    // the name and fails this line.
    EXPECT_GE(b.g.MeshBuilder.Find("Gejzirik8745015-225"), 0) << "the geysers come after the 87 tiles";
    // Pins which hazard comes first: the one at X 0 and Z 150, the same spot as the first sign in
    // level 1's row.
    EXPECT_EQ(b.g.ObjP[0].X, 0);
    EXPECT_EQ(b.g.ObjP[0].Z, 150);
}

}  // namespace
