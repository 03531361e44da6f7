// The trace lines of the world and the shots.
#include <gtest/gtest.h>

#include "weapons/shot_trace.h"
#include "world/world_trace.h"
#include "world/world_fixture.h"

namespace {

// Puts one platform, one pickup and one shot straight into the state, then checks the JSON both
// trace calls append to one shared object.
TEST(WorldTrace, PlatformsPickupsAndShotsInFlight) {
    GameState g = HeadlessGame();
    StartPlay(g);
    PutMoving(g, 100, -10, -675.5f);
    PutPickup(g, 94, -10, -377);
    // Using slot 3 alone shows that "i" is the slot number, not a running count of active shots.
    g.Strely[3].Active = true;
    g.Strely[3].X = 1.5f;
    g.Strely[3].Damage = 20;
    JsonLine line;
    line.BeginObject();
    TraceWorld(line, g);
    TraceShots(line, g);
    line.EndObject();
    // Exact text is compared, so key order and number format matter too.
    EXPECT_EQ(line.Text(),
              "{\"platforms\":[{\"i\":0,\"X\":100,\"Y\":-10,\"Z\":-675.5}],"
              "\"pickups\":[{\"i\":0,\"X\":94,\"Y\":-10,\"Z\":-377}],"
              "\"shots\":[{\"i\":3,\"X\":1.5,\"Y\":0,\"Z\":0,\"Angle\":0,\"Damage\":20}]}");
}

}  // namespace
