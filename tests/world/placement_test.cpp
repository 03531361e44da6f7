// Placing level objects: mesh names, records, the fixed capacities and the
// particle systems the placements create.
#include <gtest/gtest.h>

#include "world/number_names.h"
#include "world/placement.h"
#include "world/world_fixture.h"

namespace {

// Mesh names are built from these texts, so one value must give one spelling: negative zero loses
// its sign, 0.1f shows none of its rounding error and 1e9f is written out without an exponent.
TEST(NumberNames, ShortestFormWithoutTrailingZeros) {
    struct Case {
        float v;
        const char* text;
    } cases[] = {
        {0, "0"},      {-0.0f, "0"},      {12, "12"},      {-225, "-225"},        {2.5f, "2.5"},
        {0.1f, "0.1"}, {-12.75f, "-12.75"}, {100000, "100000"}, {1e9f, "1000000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberedName("", c.v), c.text);
}

// FinishLevel is not called here: the tests look meshes and particle systems up by name, and a
// negative result from Find means there is none.
struct PlacementTest : ::testing::Test {
    GameState g = HeadlessGame();
    void SetUp() override {
        StartPlay(g);
        LoadLevelAssets(g);
    }
    bool HasMesh(const char* name) { return g.MeshBuilder.Find(name) >= 0; }
};

TEST_F(PlacementTest, MeshNamesCountFrom0PerKind) {
    AddObjS(g, 0, 0, 0, "Pstred", "level1", "white");
    AddObjS(g, 50, 0, 0, "Pstred", "Level4", "red");
    AddObjW(g, 0, 0, 50, "Pmal", "level9", "white");
    AddObjP(g, 0, 0, 150, "prhlava", "level1", "white");
    AddObjF(g, 0, 0, 200, "Pstred", "level1", "white");
    // The last six numbers are the lower and upper bounds for X, Y and Z in turn, so this platform
    // has a range along Z only.
    AddObjA(g, 100, -10, -675, "Pstred", "level2", "white", 0, 0, 0, 0, -700, -600);
    AddBox(g, 0, 0, 550, "kam4", "red");
    AddLekar(g, 94, -10, -377, 0, 0, 0, 0, 1, "dend", "dia2", "white");
    for (const char* name : {"S0", "S1", "W0", "P0", "F0", "A0", "box0", "lekar0"})
        EXPECT_TRUE(HasMesh(name)) << name;
    // Two tiles give S0 and S1. An S2 would mean that another kind had used the tiles' counter.
    EXPECT_FALSE(HasMesh("S2"));
    EXPECT_EQ(g.CountS, 2);
    EXPECT_EQ(g.ObjS[1].X, 50);
    EXPECT_EQ(g.ObjA[0].ZMin, -700);
    EXPECT_EQ(g.ObjA[0].ZMax, -600);
    EXPECT_TRUE(g.ObjLekar[0].EndsLevel);
    EXPECT_EQ(g.ObjBox[0].Z, 550);

    // The box mesh sits where it was placed, with its texture.
    g.MeshBuilder.SelectMesh("box0");
    EXPECT_EQ(g.MeshBuilder.GetPosition().z, 550);
    // The tile was placed with "Level4", so this also shows that the texture is found regardless
    // of case.
    EXPECT_EQ(g.ctx->scene.meshes[g.MeshBuilder.Find("S1")].texture, g.TextureLib.Find("level4"));

    // After the level's reset the numbering starts again.
    g.MeshBuilder.RemoveAllMeshes();
    // The counter is separate from the meshes: without this line the next tile would be named S2.
    g.CountS = 0;
    AddObjS(g, 0, 0, 0, "Pstred", "level1", "white");
    EXPECT_TRUE(HasMesh("S0"));
}

// The name joins the tile count 87 and the position 450, 15, -225 without separators. The particle
// system has a simpler name, counted from 0.
TEST_F(PlacementTest, GeyserIsNamedAfterTheTilesPlacedSoFar) {
    for (int i = 0; i < 87; ++i) AddObjS(g, 50.0f * i, 0, 0, "Pstred", "level1", "white");
    AddGejzir(g, 450, 15, -225, "level1", "white", 255, 55, 5, 30);
    EXPECT_TRUE(HasMesh("Gejzirik8745015-225"));
    const int jet = g.Particle.Find("gej0");
    // ASSERT, because jet is used as an index next.
    ASSERT_GE(jet, 0);
    const auto& colors = g.ctx->scene.particles[jet].colors;
    EXPECT_EQ(colors[0].g, 55);
    // Halves round to the even neighbour: 127.5 -> 128, 27.5 -> 28, 2.5 -> 2.
    EXPECT_EQ(colors[1].r, 128);
    EXPECT_EQ(colors[1].g, 28);
    EXPECT_EQ(colors[1].b, 2);
    EXPECT_EQ(g.ObjGejzir[0].Period, 30);
}

TEST_F(PlacementTest, RocksVolcanoesAndSignsGetNamesOfTheirOwn) {
    AddRock(g, 600, -125, 325, 1, 1.6f, 1.6f, 1.6f, "level4", "hora1", "red");
    EXPECT_TRUE(HasMesh("rock600-125325"));
    AddObj(g, -200, -70, -200, 2, 2, 2, "soptex", "sopka", "red");
    EXPECT_TRUE(HasMesh("Sop-200-70-200"));
    const int meshes = g.MeshBuilder.Count();
    const int systems = g.Particle.Count();
    // The same sign is placed twice on the same spot, and both must stay. The second volcano
    // repeats the first one's name and adds no mesh to the total, only another fire.
    AddSig(g, 0, 0, 150, 0, "sigdanger");
    AddSig(g, 0, 0, 150, 0, "sigdanger");
    AddObj(g, -200, -70, -200, 2, 2, 2, "soptex", "sopka", "red");
    EXPECT_EQ(g.MeshBuilder.Count(), meshes + 4) << "two boards and two posts, none replaced";
    EXPECT_EQ(g.Particle.Count(), systems + 1) << "a second fire beside the first";
}

TEST_F(PlacementTest, APlacementPastAKindsCapacityIsAnErrorNamingTheKind) {
    for (int i = 0; i < 6; ++i) AddLekar(g, 0, 0, 0, 0, 0, 0, 0, 0, "dblue", "dia1", "white");
    // A try block instead of EXPECT_THROW, because the message has to be read: it must name the
    // kind that is full.
    try {
        AddLekar(g, 0, 0, 0, 0, 0, 0, 0, 0, "dblue", "dia1", "white");
        FAIL() << "a seventh pick-up was placed";
    } catch (const engine::Error& e) {
        EXPECT_NE(std::string(e.what()).find("pick-ups"), std::string::npos) << e.what();
    }
    // The refused placement is not counted, so the count never goes past the capacity.
    EXPECT_EQ(g.CountLekar, 6);

    for (int i = 0; i < 251; ++i) AddObjS(g, 0, 0, 0, "Pstred", "level1", "white");
    EXPECT_THROW(AddObjS(g, 0, 0, 0, "Pstred", "level1", "white"), engine::Error);
    EXPECT_EQ(g.CountS, 251);
    // The tile that did not fit leaves no mesh behind either.
    EXPECT_FALSE(HasMesh("S251"));
}

// The model and the texture are each made wrong alone, with the other one valid, so each lookup
// must report its own failure.
TEST_F(PlacementTest, AMissingFileIsAnErrorReport) {
    EXPECT_THROW(AddObjS(g, 0, 0, 0, "nosuchtile", "level1", "white"), engine::Error);
    EXPECT_THROW(AddObjS(g, 0, 0, 0, "Pstred", "nosuchtexture", "white"), engine::Error);
}

}  // namespace
