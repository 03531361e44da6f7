// Level 5. A clockwise climb round the level: from the start tile north up the
// yard, where a brain drifts over the first geyser's crate gate; up onto Bot
// B0's terrace and the plated slalom; east along the link to Bot A0's red
// terrace and its pier; south on the moving platform; south again through the
// second geyser between its crate towers and over a plate; down the ledge that
// looks over Bot A1's block; across the plaza where the two Bot Bs walk, beside
// the second brain; and up the plated stairs to the exit, the highest floor.
//
// Every rise on the route is a jump of 20 or 25; every other change is a drop.
// Floors that touch share a height or differ by 20 or more, so no step is
// walkable at one frame rate and a wall at another. Both geysers stand in
// gates whose crates leave exactly the vent's own width free, so each one has
// to be timed; the plates on the 1-wide ways have to be jumped, the others are
// walked round.
#include "levels/level_rows.h"
#include "levels/levels.h"

namespace {

// The 82 tiles, in placement order (S0 is the start tile).
constexpr TileRow kTiles[] = {
    // The yard, Y 0: the way north from the start tile; the brain drifts over
    // its top two rows. A plate beside the start, the crate tower on the west.
    {0, 0, 0, "Pstred", "level1", "white"},
    {0, 0, 50, "Pstred", "level1", "white"},
    {50, 0, 50, "Pstred", "level2", "white"},
    {0, 0, 100, "Pstred", "level2", "white"},
    {50, 0, 100, "Pstred", "level1", "white"},
    {0, 0, 150, "Pstred", "level1", "white"},
    {-50, 0, 150, "Pstred", "level2", "white"},
    {0, 0, 200, "Pstred", "level1", "white"},
    {0, 0, 250, "Pstred", "level2", "white"},
    // The first gate, half a tile east: the vent's tile between two crated
    // tiles, and the alcove beyond it under the terrace's edge.
    {-25, 0, 300, "Pstred", "level2", "white"},
    {25, 0, 300, "Phell", "hell", "white"},
    {75, 0, 300, "Pstred", "level2", "white"},
    {25, 0, 350, "Pstred", "level1", "white"},
    // Bot B0's terrace, Y 20, a jump up from the alcove.
    {25, 20, 400, "Pstred", "level6", "white"},
    {75, 20, 400, "Pstred", "level6", "white"},
    {25, 20, 450, "Pstred", "level6", "white"},
    {75, 20, 450, "Pstred", "level6", "white"},
    // The slalom, Y 40, two wide: a plate on the east, then one on the west,
    // with a free row between them to cross over; it is jumped onto from the
    // terrace and left by a jump up north at its east end.
    {65, 40, 520, "Pstred", "level3", "white"},
    {115, 40, 520, "Pstred", "level3", "white"},
    {65, 40, 570, "Pstred", "level3", "white"},
    {115, 40, 570, "Pstred", "level3", "white"},
    {65, 40, 620, "Pstred", "level3", "white"},
    {115, 40, 620, "Pstred", "level3", "white"},
    {65, 40, 670, "Pstred", "level3", "white"},
    {115, 40, 670, "Pstred", "level3", "white"},
    {65, 40, 720, "Pstred", "level3", "white"},
    {115, 40, 720, "Pstred", "level3", "white"},
    // The link, Y 60: two tiles north, deep enough to land a jump on, then east
    // to Bot A0's terrace; the plate on it is jumped.
    {115, 60, 770, "Pstred", "level4", "red"},
    {115, 60, 820, "Pstred", "level4", "red"},
    {165, 60, 820, "Pstred", "level4", "red"},
    {215, 60, 820, "Pstred", "level4", "red"},
    {265, 60, 820, "Pstred", "level4", "red"},
    // Bot A0's terrace, Y 60 (it roams all of it), plated at the back, and the
    // pier south-east of it where the moving platform turns back.
    {315, 60, 820, "Pstred", "level4", "red"},
    {365, 60, 820, "Pstred", "level4", "red"},
    {415, 60, 820, "Pstred", "level4", "red"},
    {315, 60, 870, "Pstred", "level4", "red"},
    {365, 60, 870, "Pstred", "level4", "red"},
    {415, 60, 870, "Pstred", "level4", "red"},
    {315, 60, 920, "Pstred", "level4", "red"},
    {365, 60, 920, "Pstred", "level4", "red"},
    {415, 60, 920, "Pstred", "level4", "red"},
    {465, 60, 800, "Pstred", "level2", "white"},
    // The bollard's footing beside the pier, 50 below it.
    {515, 10, 800, "Pstred", "level1", "white"},
    // The platform's south landing and the column south from it, Y 60: the
    // second geyser's tile between the two low footings of its crate towers,
    // and a plate to jump further on.
    {465, 60, 560, "Pstred", "level2", "white"},
    {515, 60, 560, "Pstred", "level1", "white"},
    {515, 60, 510, "Pstred", "level1", "white"},
    {515, 60, 460, "Phell", "hell", "white"},
    {465, 10, 460, "Pstred", "level6", "white"},
    {565, 10, 460, "Pstred", "level6", "white"},
    {515, 60, 410, "Pstred", "level1", "white"},
    {515, 60, 360, "Pstred", "level1", "white"},
    {515, 60, 310, "Pstred", "level1", "white"},
    // The ledge, Y 35, east along the top of the plaza: a shot from it flies at
    // 65, low enough to strike the bots on the plaza, and they cannot climb it.
    {515, 35, 260, "Phell", "hell", "white"},
    {565, 35, 260, "Pstred", "level3", "white"},
    {615, 35, 260, "Pstred", "level3", "white"},
    {665, 35, 260, "Pstred", "level3", "white"},
    {715, 35, 260, "Pstred", "level3", "white"},
    {765, 35, 260, "Pstred", "level3", "white"},
    // Bot A1's block, Y 10, dropped into from the ledge; the crate tower stands
    // on its north-east tile, plates on its east side.
    {815, 10, 270, "Pstred", "level6", "white"},
    {865, 10, 270, "Pstred", "level6", "white"},
    {815, 10, 220, "Pstred", "level6", "white"},
    {865, 10, 220, "Pstred", "level6", "white"},
    {815, 10, 170, "Pstred", "level6", "white"},
    {865, 10, 170, "Pstred", "level6", "white"},
    {815, 10, 120, "Pstred", "level6", "white"},
    {865, 10, 120, "Pstred", "level6", "white"},
    // The plaza row, Y 10, where both Bot Bs start; the second brain drifts
    // north of it, out of reach of the row's middle.
    {815, 10, 70, "Pstred", "level1", "white"},
    {865, 10, 70, "Pstred", "level1", "white"},
    {915, 10, 70, "Pstred", "level1", "white"},
    {965, 10, 70, "Pstred", "level1", "white"},
    {1015, 10, 70, "Pstred", "level1", "white"},
    // The stairs to the exit: three jumps up 25, each onto a flight at least two
    // tiles long so the jump lands on it, a plate to jump on the first flight,
    // and the exit's crate stack on its own footing.
    {1065, 35, 70, "Pstred", "level2", "white"},
    {1115, 35, 70, "Pstred", "level2", "white"},
    {1165, 35, 70, "Pstred", "level2", "white"},
    {1215, 35, 70, "Pstred", "level2", "white"},
    {1265, 60, 70, "Pstred", "level4", "red"},
    {1315, 60, 70, "Pstred", "level4", "red"},
    {1365, 60, 70, "Pstred", "level4", "red"},
    {1415, 85, 70, "Pstred", "level6", "white"},
    {1465, 85, 70, "Pstred", "level6", "white"},
    {1415, 40, 120, "Pstred", "level3", "white"},
    // note: a boulder laid as a floor tile, deep below the plaza's south-west,
    // where nothing on the route can drop onto it.
    {640, -125, -5, "hora3", "level4", "red"},
};

// Plates, each on an ordinary tile of its own height, in a look that stands out
// from the tile under it (no sand plate on sand).
constexpr TileRow kHazards[] = {
    {50, 0, 50, "prhlava", "level3", "white"},
    {75, 20, 400, "prhlava", "level3", "white"},
    {115, 40, 570, "prhlava", "level1", "white"},
    {65, 40, 670, "prhlava", "level2", "white"},
    {215, 60, 820, "prhlava", "level3", "white"},
    {315, 60, 870, "prhlava", "level1", "white"},
    {365, 60, 870, "prhlava", "level2", "white"},
    {315, 60, 920, "prhlava", "level3", "white"},
    {365, 60, 920, "prhlava", "level1", "white"},
    {415, 60, 920, "prhlava", "level2", "white"},
    {515, 60, 360, "prhlava", "level3", "white"},
    {865, 10, 170, "prhlava", "level3", "white"},
    {865, 10, 120, "prhlava", "level1", "white"},
    {865, 10, 220, "prhlava", "level2", "white"},
    {915, 10, 70, "prhlava", "level3", "white"},
    {1165, 35, 70, "prhlava", "level1", "white"},
};

// Crates, stacked 45 apart. The gates: each crate stands 10 off its tile's
// centre, away from the vent, so the crates close the whole tile beside the
// vent and only the vent's own 50 stay open. The first gate's stacks stand on
// the path's floor, three high, out of a jump's reach; the second gate's rise
// from footings 50 below the column. Then the yard's tower, the bollard at the
// pier, the tower on Bot A1's block and the stack by the exit.
constexpr BoxRow kBoxes[] = {
    {-35, 0, 300, "kam4", "red"}, {-35, 45, 300, "kam4", "red"}, {-35, 90, 300, "kam4", "red"},
    {85, 0, 300, "kam4", "red"}, {85, 45, 300, "kam4", "red"}, {85, 90, 300, "kam4", "red"},
    {455, 10, 460, "kam4", "red"}, {455, 55, 460, "kam4", "red"}, {455, 100, 460, "kam4", "red"},
    {575, 10, 460, "kam4", "red"}, {575, 55, 460, "kam4", "red"}, {575, 100, 460, "kam4", "red"},
    {-50, 0, 150, "kam4", "red"}, {-50, 45, 150, "kam4", "red"}, {-50, 90, 150, "kam4", "red"},
    {515, 10, 800, "kam4", "red"}, {515, 55, 800, "kam4", "red"}, {515, 100, 800, "kam4", "red"},
    {865, 10, 270, "kam4", "red"}, {865, 55, 270, "kam4", "red"}, {865, 100, 270, "kam4", "red"},
    {1415, 40, 120, "kam4", "red"}, {1415, 85, 120, "kam4", "red"},
};

// Scenery in the valley below: low boulders and spires, clear of the ways above.
constexpr RockRow kRocks[] = {
    {270, -150, 200, 20, 1.5f, "hora3", "level4", "red"},
    {700, -150, 640, 110, 1.6f, "hora3", "level4", "red"},
    {1150, -150, 330, 200, 1.4f, "hora3", "level4", "red"},
    {-170, -140, 620, 290, 1.3f, "hora3", "level4", "red"},
    {300, -150, 470, 45, 1.2f, "hora4", "level1", "white"},
    {660, -150, 430, 15, 1.3f, "hora4", "level4", "red"},
    {1010, -160, 330, 140, 1.4f, "hora4", "level4", "red"},
    {1260, -150, 230, 260, 1.3f, "hora4", "level4", "red"},
    {-190, -150, 80, 75, 1.3f, "hora4", "level4", "red"},
    {230, -150, 1060, 330, 1.4f, "hora4", "level4", "red"},
};

// The shuttle between the pier and the south landing, sliding in Z only.
constexpr MovingPlatformRow kShuttle = {
    .at = {465, 60, 670}, .texture = "level2", .travel = {.ZMin = 610, .ZMax = 750}};

constexpr GeyserRow kGeysers[] = {
    {.at = {25, 0, 325}, .texture = "Level6", .material = "white",
     .red = 255, .green = 100, .blue = 150, .Period = 40},
    {.at = {515, 60, 445}, .texture = "Level1", .material = "white",
     .red = 155, .green = 255, .blue = 150, .Period = 40},
};

// The floating brains, placed with the level so a restart keeps them.
constexpr MagicRow kBrains[] = {
    {.at = {0, 0, 270}, .heading = 0, .area = {-60, 80, 225, 325},
     .speed = 1.3f, .damage = 65},
    {.at = {950, 10, 200}, .heading = 0, .area = {925, 1025, 146, 243},
     .speed = 1.3f, .damage = 60},
};

}  // namespace

void LEVELD(GameState& g) {
    PlaceTiles(g, kTiles);
    Place(g, kShuttle);
    PlaceHazards(g, kHazards);
    PlaceBoxes(g, kBoxes);
    PlaceAll(g, kGeysers);
    PlaceExit(g, {1465, 85, 70});
    PlaceRocks(g, kRocks, RockAngles::AsGiven);
    PlaceAll(g, kBrains);
    LEVELDNEP(g);
}

void LEVELDNEP(GameState& g) {
    Place(g, BotBRow{.at = {50, 20, 425}, .heading = 0,
                     .speed = 1.5f, .damage = 40, .life = 150, .hopPeriod = 100});
    Place(g, BotARow{.at = {315, 60, 820}, .heading = 0, .area = {315, 415, 820, 920},
                     .speed = 1.5f, .life = 140, .damage = 40});
    Place(g, BotBRow{.at = {815, 10, 95}, .heading = 0,
                     .speed = 1.5f, .damage = 40, .life = 150, .hopPeriod = 1000});
    Place(g, BotBRow{.at = {1015, 10, 95}, .heading = 3.14f,
                     .speed = 1.5f, .damage = 40, .life = 150, .hopPeriod = 1000});
    Place(g, BotARow{.at = {830, 10, 200}, .heading = 0, .area = {815, 871, 145, 243},
                     .speed = 1.5f, .life = 140, .damage = 40});
}
