// Indices that come from the data: inside a store they reach its slot, outside
// it they end the game with an error naming the store, in the helpers and in
// the per-frame steps that index by them.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "core/checked_index.h"
#include "enemies/walkers.h"
#include "weapons/shots.h"
#include "world/collision.h"
#include "world/world_fixture.h"

namespace {

// The message of the engine::Error `run` throws, or "" when it throws none.
std::string ErrorOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const engine::Error& e) {
        return e.what();
    }
    return "";
}

TEST(CheckedIndex, AtReachesEverySlotAndNamesTheStoreOutside) {
    std::array<int, 3> store{10, 11, 12};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(At(store, i, "store"), 10 + i);
    for (int i : {-1, 3, 40000}) {
        const std::string message = ErrorOf([&] { At(store, i, "ObjTest"); });
        EXPECT_NE(message.find("ObjTest"), std::string::npos) << "index " << i << ": " << message;
        EXPECT_NE(message.find(std::to_string(i)), std::string::npos) << message;
    }
}

TEST(CheckedIndex, LoopEndTakesEveryLastIndexTheStoreHolds) {
    const std::array<int, 4> store{};
    for (auto [last, end] : {std::pair{-1.0f, -1}, {0.0f, 0}, {3.0f, 3}})
        EXPECT_EQ(LoopEnd(store, last, "store"), end) << "last " << last;
    for (float last : {4.0f, -2.0f, 1e9f})
        EXPECT_NE(ErrorOf([&] { LoopEnd(store, last, "ObjTest"); }).find("ObjTest"), std::string::npos)
            << "last " << last;
}

// A last index or ring position that the data drove past its store is reported
// by the step that would have read past the end.
TEST(CheckedIndex, StepsReportTheStoreTheirIndexLeft) {
    struct Case {
        const char* store;
        std::function<void(GameState&)> breakIt;
        std::function<void(GameState&)> step;
    };
    const Case cases[] = {
        {"BotA", [](GameState& g) { g.BotALast = 7; }, chodzaBotov1},
        {"BotB", [](GameState& g) { g.BotBLast = 7; }, ColBotB},
        {"Robot", [](GameState& g) { g.RobotLast = 3; }, ColRobot},
        {"ObjS", [](GameState& g) { g.LastS = 251; }, [](GameState& g) { ColiseP(g); }},
        {"ObjA", [](GameState& g) { g.LastA = 16; }, [](GameState& g) { ColiseA(g); }},
        {"Strely", [](GameState& g) { g.StrelaNext = 151; }, StrelaFire},
    };
    for (const Case& c : cases) {
        GameState g = HeadlessGame();
        StartPlay(g);
        c.breakIt(g);
        const std::string message = ErrorOf([&] { c.step(g); });
        EXPECT_NE(message.find(c.store), std::string::npos) << c.store << ": \"" << message << "\"";
    }
}

}  // namespace
