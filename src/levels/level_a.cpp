// Level 1, the first level a player sees. From the start tile the route runs
// north past Bot A2's gallery, climbs east to a ledge, drops onto Bot A1's
// terrace, jumps out east, follows the strip down to Bot B2's plaza, crosses the
// first geyser, goes down to the south rows where Bot B1 walks and the second
// geyser stands, and rides the moving platform to the way up to the exit.
//
// Heights on the route only ever rise by a jump of 25 or 30; every other change
// is a drop. Neighbouring tiles never differ by less than 10, so no step is
// walkable at one frame rate and a wall at another.
#include "levels/level_rows.h"
#include "levels/levels.h"
#include "world/placement.h"

namespace {

// The 87 tiles, in placement order (S0 is the start tile).
constexpr TileRow kTiles[] = {
    // The yard, Y 0: the start tile, the way north to the lava plate and its sign,
    // and Bot A2's gallery across the north end (it roams z 260..340).
    {0, 0, 0, "Pstred", "level1", "white"},
    {0, 0, 50, "Pstred", "level1", "white"},
    {50, 0, 50, "Pstred", "level2", "white"},
    {0, 0, 100, "Pstred", "level1", "white"},
    {50, 0, 100, "Phell", "hell", "white"},
    {0, 0, 150, "Pstred", "level1", "white"},
    {50, 0, 150, "Pstred", "level2", "white"},
    {0, 0, 200, "Pstred", "level1", "white"},
    {50, 0, 200, "Pstred", "level1", "white"},
    {0, 0, 250, "Phell", "hell", "white"},
    {50, 0, 250, "Pstred", "level2", "white"},
    {0, 0, 300, "Pstred", "level1", "white"},
    {50, 0, 300, "Pstred", "level1", "white"},
    {0, 0, 350, "Pstred", "level1", "white"},
    {50, 0, 350, "Pstred", "level2", "white"},
    {100, 0, 250, "Pstred", "level1", "white"},
    {100, 0, 300, "Pstred", "level2", "white"},
    {150, 0, 300, "Pstred", "level1", "white"},
    // The crate tower's footing, alone beyond the gallery in the north-west.
    {0, 0, 550, "Pstred", "level2", "white"},
    // Two steps east, each a jump up 25.
    {200, 25, 300, "Pstred", "level3", "white"},
    {250, 50, 300, "Pstred", "level4", "red"},
    // The ledge at Y 50 running north, then the balcony 10 lower that looks over
    // Bot A1's terrace (a shot from 40 flies at 70, inside the bot's reach).
    {250, 50, 350, "Pstred", "level4", "red"},
    {250, 50, 400, "Pstred", "level4", "red"},
    {250, 50, 450, "Pstred", "level4", "red"},
    {250, 50, 500, "Pstred", "level4", "red"},
    {250, 50, 550, "Pstred", "level4", "red"},
    {300, 40, 550, "Pstred", "level4", "red"},
    // Bot A1's terrace, Y 20: dropped into from the balcony, left by a jump up 30.
    {350, 20, 550, "Pstred", "level6", "white"},
    {350, 20, 600, "Pstred", "level6", "white"},
    {400, 20, 550, "Pstred", "level6", "white"},
    {400, 20, 600, "Pstred", "level6", "white"},
    {450, 20, 550, "Pstred", "level6", "white"},
    {450, 20, 600, "Pstred", "level6", "white"},
    {400, 20, 650, "Pstred", "level6", "white"},
    // The east ledge, Y 50.
    {500, 50, 550, "Pstred", "level4", "red"},
    {550, 50, 550, "Pstred", "level4", "red"},
    {600, 50, 550, "Pstred", "level4", "red"},
    // The strip, Y 40, half a tile east, down to Bot B2's plaza; Bot B2 roams it too.
    {625, 40, 500, "Pstred", "level3", "white"},
    {625, 40, 450, "Pstred", "level3", "white"},
    {625, 40, 400, "Pstred", "level3", "white"},
    {625, 40, 350, "Pstred", "level3", "white"},
    {625, 40, 300, "Pstred", "level3", "white"},
    {625, 40, 250, "Pstred", "level3", "white"},
    // Bot B2's plaza, Y 40.
    {525, 40, 100, "Pstred", "level1", "white"},
    {525, 40, 150, "Pstred", "level1", "white"},
    {525, 40, 200, "Pstred", "level1", "white"},
    {575, 40, 100, "Pstred", "level1", "white"},
    {575, 40, 150, "Pstred", "level1", "white"},
    {575, 40, 200, "Pstred", "level1", "white"},
    {625, 40, 100, "Pstred", "level1", "white"},
    {625, 40, 150, "Pstred", "level1", "white"},
    {625, 40, 200, "Pstred", "level1", "white"},
    // The bonus corner: a step up 25 from the strip, the pillar with the blue diamond
    // another 25 up, and two crate ledges beside it.
    {675, 65, 350, "Pstred", "level4", "red"},
    {725, 90, 375, "Pstred", "level6", "white"},
    {775, 65, 375, "Pstred", "level4", "red"},
    {825, 65, 375, "Pstred", "level4", "red"},
    // The causeway south; its end overlaps the terrace below by a quarter tile.
    {525, 40, 50, "Pstred", "level1", "white"},
    {525, 40, 0, "Pstred", "level1", "white"},
    // The geyser terrace, Y 15: the path crosses the geyser's column; the radiation
    // sign stands on the lava plate beside it.
    {500, 15, -25, "Pstred", "level2", "white"},
    {500, 15, -75, "Pstred", "level2", "white"},
    {500, 15, -125, "Pstred", "level2", "white"},
    {500, 15, -175, "Pstred", "level2", "white"},
    {450, 15, -175, "Pstred", "level2", "white"},
    {450, 15, -225, "Pstred", "level2", "white"},
    {450, 15, -275, "Pstred", "level2", "white"},
    {450, 15, -325, "Pstred", "level2", "white"},
    {400, 15, -325, "Pstred", "level2", "white"},
    // The south, Y -10: the column down to the last row, where Bot B1 walks, the
    // second geyser beside the row, and the row west to the moving platform.
    {450, -10, -375, "Pstred", "level3", "white"},
    {450, -10, -425, "Pstred", "level3", "white"},
    {450, -10, -475, "Pstred", "level3", "white"},
    {450, -10, -525, "Pstred", "level3", "white"},
    {450, -10, -575, "Pstred", "level3", "white"},
    {450, -10, -625, "Pstred", "level3", "white"},
    {150, -10, -675, "Pstred", "level6", "white"},
    {200, -10, -675, "Pstred", "level6", "white"},
    {250, -10, -675, "Pstred", "level6", "white"},
    {300, -10, -675, "Pstred", "level6", "white"},
    {350, -10, -675, "Pstred", "level6", "white"},
    {400, -10, -675, "Pstred", "level6", "white"},
    {450, -10, -675, "Pstred", "level6", "white"},
    {350, -10, -625, "Pstred", "level6", "white"},
    // The way to the exit, north of the platform's end (half a tile off the south
    // rows so only the platform joins them), and the crate stack beside the exit.
    {100, -10, -550, "Pstred", "level1", "white"},
    {100, -10, -500, "Pstred", "level1", "white"},
    {100, -10, -450, "Pstred", "level1", "white"},
    {100, -10, -400, "Pstred", "level1", "white"},
    {50, -10, -400, "Pstred", "level1", "white"},
    // The pit west of the platform.
    {50, -40, -650, "Phell", "hell", "white"},
};

// Lava plates, each on an ordinary tile of its own height, off the route.
constexpr TileRow kHazards[] = {
    {0, 0, 150, "prhlava", "level1", "white"},   // under the danger sign
    {0, 0, 350, "prhlava", "level3", "white"},
    {100, 0, 250, "prhlava", "level4", "white"},
    {350, 20, 600, "prhlava", "level4", "white"},
    {450, 20, 600, "prhlava", "level3", "white"},
    {525, 40, 200, "prhlava", "level1", "white"},
    {625, 40, 100, "prhlava", "level4", "white"},
    {400, 15, -325, "prhlava", "level3", "white"},  // under the radiation sign
};

// Crates, stacked 45 apart, none near the start so the view ahead stays open:
// the tower that stands out beyond the gallery, the corner by the gallery, the
// back of Bot A1's terrace, the ledges by the bonus pillar, the stack that marks
// the exit and the tower beside the platform.
constexpr BoxRow kBoxes[] = {
    {0, 0, 550, "kam4", "red"}, {0, 45, 550, "kam4", "red"}, {0, 90, 550, "kam4", "red"},
    {0, 0, 200, "kam4", "red"}, {0, 45, 200, "kam4", "red"}, {0, 90, 200, "kam4", "red"},
    {0, 0, 250, "kam4", "red"}, {0, 45, 250, "kam4", "red"}, {0, 90, 250, "kam4", "red"},
    {400, 20, 650, "kam4", "red"}, {400, 65, 650, "kam4", "red"},
    {775, 65, 375, "kam4", "red"},
    {825, 65, 375, "kam4", "red"},
    {50, -10, -400, "kam4", "red"}, {50, 35, -400, "kam4", "red"}, {50, 80, -400, "kam4", "red"},
    {50, -40, -650, "kam4", "red"}, {50, 5, -650, "kam4", "red"}, {50, 50, -650, "kam4", "red"},
};

// Scenery below and around the level.
constexpr RockRow kRocks[] = {
    {256, -45, -100, 1, 1.6f, "hora1", "level4", "red"},
    {-150, -60, 450, 40, 1.4f, "hora1", "level4", "red"},
    {720, -60, -150, 120, 1.5f, "hora1", "level4", "red"},
    {275, -70, -475, 200, 1.6f, "hora1", "level4", "red"},
    {800, -50, 600, 300, 1.3f, "hora1", "level4", "red"},
    {-120, -60, 200, 30, 1.2f, "hora2", "level4", "red"},
    {650, -70, -500, 90, 1.4f, "hora2", "level4", "red"},
    {150, -60, 120, 160, 1.0f, "hora2", "level4", "red"},
    {450, -60, 350, 250, 1.3f, "hora2", "level4", "red"},
};

// The ferry across the gap west of the south rows, sliding in Z only.
constexpr MovingPlatformRow kFerry = {
    .at = {100, -10, -675}, .texture = "level2", .travel = {.ZMin = -700, .ZMax = -600}};

constexpr GeyserRow kGeysers[] = {
    {.at = {450, 15, -225}, .texture = "level1", .material = "white",
     .red = 155, .green = 155, .blue = 255, .Period = 30},
    {.at = {350, -10, -625}, .texture = "Level4", .material = "red",
     .red = 255, .green = 55, .blue = 255, .Period = 25},
};

constexpr SignRow kSigns[] = {
    {.at = {0, 0, 150}, .angle = 0, .sign = "sigdanger"},
    {.at = {628, 40, 200}, .angle = 90, .sign = "sigruka"},
    {.at = {400, 15, -303}, .angle = 180, .sign = "sigrad"},
};

}  // namespace

void LEVELA(GameState& g) {
    PlaceTiles(g, kTiles);
    Place(g, kFerry);
    PlaceHazards(g, kHazards);
    PlaceBoxes(g, kBoxes);
    PlaceAll(g, kGeysers);
    PlaceExit(g, {94, -10, -377});
    PlaceBonus(g, {725, 90, 375}, 15);
    PlaceRocks(g, kRocks, RockAngles::AsGiven);
    // The two volcanoes smoking below the level.
    AddObj(g, -200, -70, -200, 2, 2, 2, "soptex", "sopka", "red");
    AddObj(g, 654, -70, -720, 2, 2, 2, "soptex", "sopka", "red");
    PlaceAll(g, kSigns);
    LEVELANEP(g);
}

void LEVELANEP(GameState& g) {
    Place(g, BotARow{.at = {380, 20, 560}, .heading = 0, .area = {350, 448, 544, 589},
                     .speed = 1.3f, .life = 100, .damage = 45});
    Place(g, BotARow{.at = {50, 0, 290}, .heading = 0, .area = {-14, 112, 286, 314},
                     .speed = 1.3f, .life = 100, .damage = 45});
    Place(g, BotBRow{.at = {400, -10, -667}, .heading = 0,
                     .speed = 1.3f, .damage = 45, .life = 100, .hopPeriod = 20});
    Place(g, BotBRow{.at = {550, 40, 150}, .heading = 0,
                     .speed = 1.3f, .damage = 45, .life = 100, .hopPeriod = 20});
}
