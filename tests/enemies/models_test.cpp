// The enemy models and placements: one model set per slot under the game's
// names, placements past a kind's model sets reported, what each placement
// stores, and the trace of the enemy store.
#include "enemy_fixture.h"

#include <string>

#include "enemies/enemy_trace.h"
#include "support/trace_reader.h"

namespace {

using ModelsTest = EnemyTest;

TEST_F(ModelsTest, EveryKindHasItsModelSetsParkedOutOfSight) {
    struct Kind {
        const char* stem;
        // Model names are numbered from zero, so 5 sets for "botaw" means botaw0 to botaw4.
        int sets;
    } kinds[] = {{"botaw", 5}, {"botar", 5}, {"botad", 5}, {"botbw", 5}, {"botbr", 5},
                 {"botbd", 5}, {"botbk", 5}, {"botbj", 5}, {"cuciak", 4}, {"golem", 4},
                 {"robot", 1}};
    for (const Kind& k : kinds) {
        for (int n = 0; n < k.sets; ++n) {
            const std::string name = k.stem + std::to_string(n);
            // Find gives a negative index for an unknown name, so this has to hold before the
            // model's position is worth reading.
            ASSERT_GE(g.MD2.Find(name), 0) << name;
            EXPECT_EQ(ModelAt(g, name.c_str()).y, 10000) << name;
        }
        // The name one past the end must be absent, which makes each count exact. For the robot
        // that name is "robot1", which the texture library does hold below; models and textures
        // are looked up separately.
        EXPECT_LT(g.MD2.Find(k.stem + std::to_string(k.sets)), 0) << k.stem;
    }
    for (const char* t : {"bot", "alien", "cuciak", "golem", "robot1"})
        EXPECT_GE(g.TextureLib.Find(t), 0) << t;
    EXPECT_GE(g.Sound.Find("robsound"), 0);
}

TEST_F(ModelsTest, APlacementPastTheModelSetsIsReportedAndWritesNothing) {
    struct Kind {
        const char* name;
        int limit;
        void (*place)(GameState&);
        // A pointer to the kind's own counter in GameState. It lets one loop check every kind, and
        // the counters are floats.
        float GameState::*count;
    } kinds[] = {
        {"Bot A", 5, [](GameState& s) { AddBotA(s, 0, 0, 0, 0, 0, 1, 0, 1, 1, 100, 45); }, &GameState::BotACount},
        {"Bot B", 5, [](GameState& s) { AddBotB(s, 0, 0, 0, 0, 1, 45, 100, 20); }, &GameState::BotBCount},
        {"cuciak", 4, [](GameState& s) { AddCuciak(s, 0, 0, 0, 0, 0, 1, 0, 1, 150, 1, 55, 130); }, &GameState::CuciakCount},
        {"golem", 4, [](GameState& s) { AddGolem(s, 0, 0, 0, 0, 0, 1, 0, 1, 250, 1, 80); }, &GameState::GolemCount},
        {"robot", 1, [](GameState& s) { AddRobot(s, 0, 0, 0, 0, 0, 1, 0, 1, 1, 100, 50, "0"); }, &GameState::RobotCount},
        {"magic", 6, [](GameState& s) { AddMagic(s, 0, 0, 0, 0, 0, 1, 0, 1, 1, 60); }, &GameState::MagicCount},
    };
    // All kinds are placed into the same game state with no reset between them, so a kind's limit
    // must not depend on how many of the others are already there.
    for (const Kind& k : kinds) {
        for (int n = 0; n < k.limit; ++n) ASSERT_NO_THROW(k.place(g)) << k.name << " " << n;
        EXPECT_THROW(k.place(g), engine::Error) << k.name;
        // The refused call must leave the counter at the limit: after five Bot A placements and a
        // sixth that throws, BotACount is still 5.
        EXPECT_EQ(g.*k.count, k.limit) << k.name;
    }
}

TEST_F(ModelsTest, PlacementsStoreTheirArgumentsAndStartingFlags) {
    AddBotA(g, 380, 20, 560, 0.5f, 350, 448, 544, 589, 1.3f, 100, 45);
    AddCuciak(g, 50, 0, 150, 0, 0, 56, 140, 252, 150, 1.1f, 55, 130);
    AddRobot(g, 1200, -125, 50, 0, 1170, 1270, 0, 100, 1, 100, 50, "0");
    const Enemy& a = g.BotA[0];
    EXPECT_EQ(a.X1, 350);
    EXPECT_EQ(a.Z2, 589);
    EXPECT_EQ(a.Zivot, 100);
    EXPECT_EQ(a.Sila, 45);
    EXPECT_TRUE(a.Active && a.Walking && !a.Attacking);
    EXPECT_EQ(a.Frame, 0);
    const Enemy& c = g.Cuciak[0];
    EXPECT_EQ(c.Kedy, 130);
    EXPECT_FLOAT_EQ(c.Rych, 1.1f);
    EXPECT_FALSE(c.Present) << "a cuciak starts dormant";
    const Enemy& r = g.Robot[0];
    // The starting frame is not among the arguments: AddRobot sets 11 itself, while Bot A above
    // starts at 0.
    EXPECT_EQ(r.Frame, 11);
    EXPECT_EQ(r.PY, -125);
    EXPECT_EQ(g.BotALast, -1) << "placements leave the last indices to the frame loop";
}

TEST_F(ModelsTest, TheTraceListsEachKindUpToItsLastIndex) {
    AddBotA(g, 1, 2, 3, 0, 0, 1, 0, 1, 1, 100, 45);
    AddBotA(g, 4, 5, 6, 0, 0, 1, 0, 1, 1, 100, 45);
    AddBotB(g, 7, 8, 9, 0, 1, 45, 100, 20);
    SetLasts();
    // This has to follow SetLasts, which would set the index again. One Bot B is placed, yet its
    // list must come out empty, so the trace goes by the last index and not by the count.
    g.BotBLast = -1;  // a kind whose last index says none
    JsonLine line;
    line.BeginObject();
    TraceEnemies(line, g);
    line.EndObject();
    const JsonValue v = JsonValue::Parse(line.Text());
    EXPECT_EQ(v.Size("enemies.BotA"), 2u);
    EXPECT_EQ(v.Number("enemies.BotA.1.Z"), 6);
    EXPECT_TRUE(v.Bool("enemies.BotA.1.Walking"));
    EXPECT_EQ(v.Size("enemies.BotB"), 0u);
    EXPECT_EQ(v.Size("enemies.Magic"), 0u);
    // A field added to or dropped from the traced record changes this number.
    EXPECT_EQ(v.Size("enemies.BotA.0"), 33u) << "every field of the record";
}

}  // namespace
