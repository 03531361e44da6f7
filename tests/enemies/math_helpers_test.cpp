// ArcCos and Bearing, the robots' steering helpers, with the game's 3.141 and
// 6.282 and four-decimal rounding.
#include <gtest/gtest.h>

#include "core/math_helpers.h"
#include "engine/types.h"

TEST(MathHelpers, ArcCosInTenThousandths) {
    struct Case {
        float x;
        int64_t r;
    } cases[] = {{1, 0}, {0, 15709}, {-1, 31410}, {0.5f, 10472}, {-0.5f, 20938}, {0.99999f, 45}};
    for (const Case& c : cases) EXPECT_EQ(ArcCos(c.x), c.r) << c.x;
    EXPECT_THROW(ArcCos(1.5f), engine::Error);
}

TEST(MathHelpers, BearingUsesTheGamesPi) {
    struct Case {
        GroundPoint b;
        float bearing;
    } cases[] = {
        {{-1, 0}, 4.7111f}, {{0, 1}, 0}, {{0, -1}, 3.141f}, {{1, 0}, 1.5709f},
        {{1e-6f, 0}, 1.5709f}, {{-1e-6f, 0}, 4.7111f}, {{-7, 7}, 6.282f - 0.7854f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Bearing({0, 0}, c.b), c.bearing) << c.b.X << " " << c.b.Z;
    // Two points at one place have no direction: 0 rather than a division of 0 by 0.
    EXPECT_EQ(Bearing({5, 5}, {5, 5}), 0);
}
