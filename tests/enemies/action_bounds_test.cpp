// Where each enemy action ends: the last frame inside it and the first frame
// past it, for every kind's spin, kick, hop, strike series and cycles. Frames
// last 0 time units here, so a pass compares the frame exactly as set; an
// action that ended one frame early or late would show in these tables.
#include "enemy_fixture.h"

#include <cmath>
#include <functional>
#include <iomanip>
#include <vector>

namespace {

// At 26 the next float up is about 26.0000019, so a limit tested with > and one tested with >=
// give different results on the two rows of a pair.
float JustPast(float f) { return std::nextafter(f, INFINITY); }
float JustBefore(float f) { return std::nextafter(f, -INFINITY); }

// One pass of a walker from a record put into a state at a frame; `ended`
// says whether the action was over afterwards.
struct Bound {
    // The label is printed when a row fails. `ended` is the value `over` must return after the
    // pass, so in rows that watch a strike flag or the dust, true means the flag is up or the dust
    // is raised, not that an action finished.
    const char* action;
    std::function<void(Enemy&)> state;
    float frame;
    bool ended;
    std::function<bool(const Enemy&)> over;
};

// The derived SetUp has to call the base one first, since it hides it and places the alien in the
// game prepared there.
struct ActionBoundsTest : EnemyTest {
    void SetUp() override {
        EnemyTest::SetUp();
        PlaceAlien(5000, 0, 5000);  // out of every reach, corridor and dust zone
    }
    // `e` must be the record inside `g` that `walker` visits, already added by the test, because
    // SetLasts takes in what has been added so far. The walker changes the record, so each row
    // starts again from the copy `placed`; otherwise a finished spin would leave its flags to the
    // next row.
    void Check(Enemy& e, void (*walker)(GameState&), const Bound* bounds, size_t n) {
        SetLasts();
        SetFrameTime(g, 0);
        const Enemy placed = e;
        for (size_t k = 0; k < n; ++k) {
            const Bound& b = bounds[k];
            e = placed;
            b.state(e);
            // Set after `state`, so the row's frame is what the walker compares, whatever the
            // state function did.
            e.Frame = b.frame;
            walker(g);
            // Nine significant digits tell neighbouring floats apart; the default six would print
            // 26 for both 26 and JustPast(26).
            EXPECT_EQ(b.over(e), b.ended) << b.action << " at frame " << std::setprecision(9) << b.frame;
        }
    }
};

// All three limits are strict: frame 26 still spins, 22 still walks and 23.5 still dies. The spin
// hands over to the walk at frame 11 while the walk itself wraps to 0, and the end of the death
// clears Active. With no time passing, the frame the walker resets to is still there to be read
// exactly.
TEST_F(ActionBoundsTest, BotASpinWalkAndDeath) {
    AddBotA(g, 0, 0, 0, 0, -1000, 1000, -1000, 1000, 1.3f, 100, 45);
    auto spin = [](Enemy& e) { e.Attacking = true; e.Walking = false; };
    auto spinOver = [](const Enemy& e) { return e.Walking && !e.Attacking && e.Frame == 11; };
    auto walk = [](Enemy& e) { e.Walking = true; };
    auto walkWrapped = [](const Enemy& e) { return e.Frame == 0; };
    auto death = [](Enemy& e) { e.Zivot = 0; e.Walking = e.Attacking = false; };
    auto gone = [](const Enemy& e) { return !e.Active; };
    const Bound bounds[] = {
        {"spin", spin, 26, false, spinOver},         {"spin", spin, JustPast(26), true, spinOver},
        {"walk", walk, 22, false, walkWrapped},      {"walk", walk, JustPast(22), true, walkWrapped},
        {"death", death, 23.5f, false, gone},        {"death", death, JustPast(23.5f), true, gone},
    };
    Check(g.BotA[0], chodzaBotov1, bounds, std::size(bounds));
}

// The spin and the kick both return to the walk at frame 11, the hop at frame 0, so the predicates
// check the frame as well as the flags.
TEST_F(ActionBoundsTest, BotBSpinKickAndHop) {
    AddBotB(g, 0, 0, 0, 0, 1.3f, 45, 100, 20);  // no floor: it never starts a hop itself
    auto spin = [](Enemy& e) { e.Attacking = true; e.Walking = false; };
    auto kick = [](Enemy& e) { e.Kicking = true; e.Walking = false; };
    auto hop = [](Enemy& e) { e.Jumping = true; e.Walking = false; };
    auto spinOver = [](const Enemy& e) { return e.Walking && !e.Attacking && e.Frame == 11; };
    auto kickOver = [](const Enemy& e) { return e.Walking && !e.Kicking && e.Frame == 11; };
    auto hopOver = [](const Enemy& e) { return e.Walking && !e.Jumping && e.Frame == 0; };
    const Bound bounds[] = {
        {"spin", spin, 26, false, spinOver},         {"spin", spin, JustPast(26), true, spinOver},
        {"kick", kick, 27.5f, false, kickOver},      {"kick", kick, JustPast(27.5f), true, kickOver},
        {"hop", hop, 28, false, hopOver},            {"hop", hop, JustPast(28), true, hopOver},
    };
    Check(g.BotB[0], chodzaBotov2, bounds, std::size(bounds));
}

// Each strike of the series opens strictly between its two frames; past 70 the
// series ends and, with the alien gone, the robot walks again from frame 0.
TEST_F(ActionBoundsTest, RobotStrikeWindowsAndTheEndOfTheSeries) {
    AddRobot(g, 0, 0, 0, 0, -1000, 1000, -1000, 1000, 1, 100, 50, "robot1");
    auto striking = [](Enemy& e) { e.Attacking = true; e.Walking = false; };
    std::vector<Bound> bounds;
    // Pointers to members let one loop read Flag1 to Flag4 by index.
    const bool Enemy::*flags[4] = {&Enemy::Flag1, &Enemy::Flag2, &Enemy::Flag3, &Enemy::Flag4};
    for (int k = 0; k < 4; ++k) {
        // The windows are 61 to 62, 63 to 64, 65 to 66 and 67 to 68, one for each flag in turn.
        const float from = 61.0f + 2 * k, to = from + 1;
        // The member pointer is captured by value because the predicate is stored in `bounds` and
        // called after this iteration has ended.
        auto struck = [flag = flags[k]](const Enemy& e) { return e.*flag; };
        // Four rows pin one window: for the first strike, the flag is down at 61, up just past 61,
        // still up just before 62 and down again at 62.
        bounds.push_back({"strike opens", striking, from, false, struck});
        bounds.push_back({"strike opens", striking, JustPast(from), true, struck});
        bounds.push_back({"strike closes", striking, JustBefore(to), true, struck});
        bounds.push_back({"strike closes", striking, to, false, struck});
    }
    auto seriesOver = [](const Enemy& e) { return e.Walking && !e.Attacking && e.Frame == 0; };
    bounds.push_back({"series", striking, 70, false, seriesOver});
    bounds.push_back({"series", striking, JustPast(70), true, seriesOver});
    Check(g.Robot[0], ChodzaRobotov, bounds.data(), bounds.size());
}

// Here the flags are phases: Flag1 unfolds, Flag2 walks and Flag3 dies. Unfolding past 21 swaps
// Flag1 for Flag2, and the walk past 31 loops to 21, not 0, so the unfolding frames are not
// replayed. Death past 68 clears both Flag3 and Present.
TEST_F(ActionBoundsTest, CuciakUnfoldWalkAndDeath) {
    AddCuciak(g, 0, 0, 0, 0, -1000, 1000, -1000, 1000, 150, 1.1f, 55, 130);
    auto unfolding = [](Enemy& e) { e.Present = true; e.Flag1 = true; };
    auto walking = [](Enemy& e) { e.Present = true; e.Flag2 = true; };
    auto dying = [](Enemy& e) { e.Present = true; e.Flag3 = true; e.Zivot = 0; };
    auto unfolded = [](const Enemy& e) { return !e.Flag1 && e.Flag2; };
    auto looped = [](const Enemy& e) { return e.Frame == 21; };
    auto dead = [](const Enemy& e) { return !e.Flag3 && !e.Present; };
    const Bound bounds[] = {
        {"unfold", unfolding, 21, false, unfolded},  {"unfold", unfolding, JustPast(21), true, unfolded},
        {"walk", walking, 31, false, looped},        {"walk", walking, JustPast(31), true, looped},
        {"death", dying, 68, false, dead},           {"death", dying, JustPast(68), true, dead},
    };
    Check(g.Cuciak[0], chodzaCuciakov, bounds, std::size(bounds));
}

// For the golem, Active marks the walk, so the stamp clears it and gets it back at the end, unlike
// Bot A, where a cleared Active means the bot is finished. The walk loops from 32 to 8.
TEST_F(ActionBoundsTest, GolemWalkStampAndFall) {
    AddGolem(g, 0, 0, 0, 0, -1000, 1000, -1000, 1000, 250, 1, 80);
    auto walking = [](Enemy& e) { e.Active = true; };
    auto stamping = [](Enemy& e) { e.Active = false; e.Attacking = true; };
    auto falling = [](Enemy& e) { e.Present = false; e.Dying = true; };
    auto looped = [](const Enemy& e) { return e.Frame == 8; };
    // A point inside the stamp, not its end: the dust goes to 255 once the frame passes 53, while
    // the stamp runs on to 86.
    auto dustUp = [](const Enemy& e) { return e.Dust == 255; };
    auto stampOver = [](const Enemy& e) { return e.Active && !e.Attacking && e.Frame == 0; };
    auto lying = [](const Enemy& e) { return !e.Dying; };
    const Bound bounds[] = {
        {"walk", walking, 32, false, looped},          {"walk", walking, JustPast(32), true, looped},
        {"dust", stamping, 53, false, dustUp},         {"dust", stamping, JustPast(53), true, dustUp},
        {"stamp", stamping, 86, false, stampOver},     {"stamp", stamping, JustPast(86), true, stampOver},
        {"fall", falling, 125, false, lying},          {"fall", falling, JustPast(125), true, lying},
    };
    Check(g.Golem[0], chodzaGolemov, bounds, std::size(bounds));
}

}  // namespace
