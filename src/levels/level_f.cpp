// Level 7, the second-to-last. From the start tile the route runs north up a
// narrow causeway, past a lava plate and through the lane where a brain drifts,
// and jumps up into Bot B1's yard; it climbs through the geyser's column onto a rest step,
// shoots Bot B2 on the ledge above and climbs onto it; then it walks down a
// spinning stair of five turning platforms, leaps two gaps, shoots the robot
// from afar and rides the lift, the only way up, to the high deck. The slider
// at the deck's end carries it north; it drops into the pit where the twin
// bots start back to back, steps down out of their reach to shoot both,
// crosses a catwalk of small tiles to Bot B5's plaza, climbs four steps,
// skirts a lava plate and rides the east ferry of three south to the last
// leap and the exit.
//
// Rises are jumps of 10 to 25; every other change of height is a drop, the
// longest one into the pit. Neighbouring floors never differ by less than 10.
#include "levels/level_rows.h"
#include "levels/levels.h"

namespace {

// The floating brains, placed with the level so a restart keeps them.
constexpr MagicRow kBrains[] = {
    {.at = {700, 70, 450}, .heading = 0, .area = {700, 800, 400, 500},
     .speed = 1.3f, .damage = 60},
    {.at = {800, 70, 700}, .heading = 4.14f, .area = {775, 925, 650, 775},
     .speed = 1.3f, .damage = 60},
    {.at = {0, 0, 350}, .heading = 0, .area = {-150, 75, 325, 375},
     .speed = 1, .damage = 60},
};

// The 78 tiles, in placement order (S0 is the start tile).
constexpr TileRow kTiles[] = {
    // The start tile, then the causeway north, Y -10, one tile wide: the lava
    // plate at 150 is skirted, the hell tile is the lane the third brain drifts
    // across (its touch reaches down to the causeway).
    {0, 0, 0, "Pstred", "level1", "white"},
    {0, -10, 50, "Pstred", "level1", "white"},
    {0, -10, 100, "Pstred", "level1", "white"},
    {0, -10, 150, "Pstred", "level1", "white"},
    {0, -10, 200, "Pstred", "level1", "white"},
    {0, -10, 250, "Pstred", "level1", "white"},
    {0, -10, 300, "Pstred", "level1", "white"},
    {0, -10, 350, "Phell", "hell", "white"},
    {0, -10, 400, "Pstred", "level1", "white"},
    {0, -10, 450, "Pstred", "level1", "white"},
    {0, -10, 500, "Pstred", "level1", "white"},
    // Bot B1's yard, Y 0, a jump up from the causeway's end (so the bot keeps
    // to its yard), bending west to the foot of the geyser step.
    {0, 0, 550, "Pstred", "level2", "white"},
    {0, 0, 600, "Pstred", "level2", "white"},
    {-50, 0, 600, "Pstred", "level2", "white"},
    {-100, 0, 600, "Pstred", "level2", "white"},
    {-50, 0, 650, "Pstred", "level2", "white"},
    {-100, 0, 650, "Pstred", "level2", "white"},
    {-100, 0, 700, "Pstred", "level2", "white"},
    {-100, 0, 750, "Pstred", "level2", "white"},
    // The geyser step (Y 25) and the rest step (Y 40) above it: from the rest
    // step a shot flies over the ledge's floor but under Bot B2's reach.
    {-100, 25, 800, "Pstred", "level4", "red"},
    {-100, 40, 850, "Pstred", "level3", "white"},
    // Bot B2's ledge, Y 50.
    {-100, 50, 900, "Pstred", "level3", "white"},
    {-50, 50, 900, "Pstred", "level3", "white"},
    {0, 50, 900, "Pstred", "level3", "white"},
    {-100, 50, 950, "Pstred", "level3", "white"},
    {-50, 50, 950, "Pstred", "level3", "white"},
    {0, 50, 950, "Pstred", "level3", "white"},
    {50, 50, 950, "Pstred", "level3", "white"},
    {100, 50, 950, "Pstred", "level3", "white"},
    // Below the spinning stair, Y -10: three tiles with two gaps to leap; the
    // middle one is where the robot is shot from, out of its reach.
    {150, -10, 700, "Pstred", "level1", "white"},
    {150, -10, 600, "Pstred", "level1", "white"},
    {150, -10, 500, "Pstred", "level1", "white"},
    // The lift's yard, Y -35, two tiles corner to corner.
    {200, -35, 450, "Pstred", "level2", "white"},
    {250, -35, 400, "Pstred", "level2", "white"},
    // The robot's terrace, Y -5, east of the yard: the whole of its area.
    {400, -5, 500, "Pstred", "level4", "red"},
    {450, -5, 500, "Pstred", "level4", "red"},
    {400, -5, 550, "Pstred", "level4", "red"},
    {450, -5, 550, "Pstred", "level4", "red"},
    // The high deck, Y 95, from the lift's top to the slider's south end.
    {300, 95, 450, "Pstred", "level1", "white"},
    {300, 95, 500, "Pstred", "level1", "white"},
    {300, 95, 550, "Pstred", "level1", "white"},
    {300, 95, 600, "Pstred", "level1", "white"},
    {300, 95, 650, "Pstred", "level1", "white"},
    // The slider's north landing, Y 80, over the pit's rim.
    {300, 80, 1000, "Pstred", "level3", "white"},
    // The twins' pit, Y -55, one tile wide from west to east.
    {0, -55, 1100, "Pstred", "level2", "white"},
    {50, -55, 1100, "Pstred", "level2", "white"},
    {100, -55, 1100, "Pstred", "level2", "white"},
    {150, -55, 1100, "Pstred", "level2", "white"},
    {200, -55, 1100, "Pstred", "level2", "white"},
    {250, -55, 1100, "Pstred", "level2", "white"},
    {300, -55, 1100, "Pstred", "level2", "white"},
    {350, -55, 1100, "Pstred", "level2", "white"},
    // The crate towers' footings along both sides of the pit, deep below it and
    // far enough out that a shot along the pit passes them.
    {50, -100, 1025, "Pstred", "level4", "red"},
    {150, -100, 1025, "Pstred", "level4", "red"},
    {225, -100, 1025, "Pstred", "level4", "red"},
    {50, -100, 1175, "Pstred", "level4", "red"},
    {150, -100, 1175, "Pstred", "level4", "red"},
    {250, -100, 1175, "Pstred", "level4", "red"},
    // Out of the pit: the corner step, Y -70, below the twins' reach but high
    // enough for a shot over the pit's floor; then Y -80 (lava plate on the dead
    // end) to the catwalk.
    {400, -70, 1100, "Pstred", "level1", "white"},
    {450, -80, 1100, "Pstred", "level1", "white"},
    {450, -80, 1150, "Pstred", "level1", "white"},
    // Bot B5's plaza, Y -80, and a crate footing beside it.
    {450, -80, 1350, "Pstred", "level3", "white"},
    {500, -80, 1350, "Pstred", "level3", "white"},
    {550, -80, 1350, "Pstred", "level3", "white"},
    {550, -80, 1400, "Pstred", "level3", "white"},
    {500, -90, 1400, "Pstred", "level4", "red"},
    // The climb, four jumps of 25, to the ferries' height.
    {550, -55, 1450, "Pstred", "level4", "red"},
    {550, -30, 1500, "Pstred", "level4", "red"},
    {550, -5, 1550, "Pstred", "level4", "red"},
    {550, 20, 1600, "Pstred", "level4", "red"},
    // The north row, Y 20, west to the east ferry's side (lava plate midway).
    {500, 20, 1650, "Pstred", "level1", "white"},
    {450, 20, 1675, "Pstred", "level1", "white"},
    {375, 20, 1675, "Pstred", "level1", "white"},
    // South of the ferries, Y 20: the ferries' south stop, a gap, the exit.
    {300, 20, 1475, "Pstred", "level2", "white"},
    {325, 20, 1350, "Pstred", "level2", "white"},
    {325, 20, 1275, "Pstred", "level2", "white"},
    // Footings of the crate towers at the start and far east under the brains.
    {50, -100, 50, "Pstred", "level4", "red"},
    {900, -110, 550, "Phell", "hell", "white"},
};

// The spinning stair down from the ledge: each a drop of 10 from the last.
constexpr TileRow kTurningPlatforms[] = {
    {150, 40, 950, "Pstred", "level3", "white"},
    {150, 30, 900, "Pstred", "level3", "white"},
    {150, 20, 850, "Pstred", "level3", "white"},
    {150, 10, 800, "Pstred", "level3", "white"},
    {150, 0, 750, "Pstred", "level3", "white"},
};

// The catwalk to Bot B5's plaza: small tiles 35 apart, one walk wide.
constexpr TileRow kSmallTiles[] = {
    {450, -80, 1200, "Pmal", "level4", "red"},
    {450, -80, 1235, "Pmal", "level4", "red"},
    {450, -80, 1270, "Pmal", "level4", "red"},
    {450, -80, 1305, "Pmal", "level4", "red"},
};

// Lava plates, each on an ordinary tile of its own height.
constexpr TileRow kHazards[] = {
    {0, -10, 150, "prhlava", "level2", "white"},    // skirted on the causeway
    {-100, 0, 600, "prhlava", "level4", "white"},   // in Bot B1's yard
    {450, -80, 1100, "prhlava", "level6", "white"}, // the corner's dead end
    {450, 20, 1675, "prhlava", "level2", "white"},  // skirted on the north row
};

// Crate towers, 45 apart: beside the start, along both sides of the twins'
// pit (a wall that shows its line from the deck), beside the plaza, and the
// far tower under the brains.
constexpr BoxRow kBoxes[] = {
    {50, -100, 50, "kam4", "red"}, {50, -55, 50, "kam4", "red"}, {50, -10, 50, "kam4", "red"},
    {50, 35, 50, "kam4", "red"}, {50, 80, 50, "kam4", "red"},
    {50, -100, 1025, "kam4", "red"}, {50, -55, 1025, "kam4", "red"}, {50, -10, 1025, "kam4", "red"},
    {50, 35, 1025, "kam4", "red"}, {50, 80, 1025, "kam4", "red"},
    {150, -100, 1025, "kam4", "red"}, {150, -55, 1025, "kam4", "red"}, {150, -10, 1025, "kam4", "red"},
    {150, 35, 1025, "kam4", "red"}, {150, 80, 1025, "kam4", "red"},
    {225, -100, 1025, "kam4", "red"}, {225, -55, 1025, "kam4", "red"}, {225, -10, 1025, "kam4", "red"},
    {225, 35, 1025, "kam4", "red"}, {225, 80, 1025, "kam4", "red"},
    {50, -100, 1175, "kam4", "red"}, {50, -55, 1175, "kam4", "red"}, {50, -10, 1175, "kam4", "red"},
    {50, 35, 1175, "kam4", "red"}, {50, 80, 1175, "kam4", "red"},
    {150, -100, 1175, "kam4", "red"}, {150, -55, 1175, "kam4", "red"}, {150, -10, 1175, "kam4", "red"},
    {150, 35, 1175, "kam4", "red"}, {150, 80, 1175, "kam4", "red"},
    {250, -100, 1175, "kam4", "red"}, {250, -55, 1175, "kam4", "red"}, {250, -10, 1175, "kam4", "red"},
    {250, 35, 1175, "kam4", "red"}, {250, 80, 1175, "kam4", "red"},
    {500, -90, 1400, "kam4", "red"}, {500, -45, 1400, "kam4", "red"}, {500, 0, 1400, "kam4", "red"},
    {500, 45, 1400, "kam4", "red"}, {500, 90, 1400, "kam4", "red"},
    {900, -110, 550, "kam4", "red"}, {900, -65, 550, "kam4", "red"}, {900, -20, 550, "kam4", "red"},
    {900, 25, 550, "kam4", "red"}, {900, 70, 550, "kam4", "red"},
};

// Scenery far below the level; their angles come from the game's random source.
constexpr RockRow kRocks[] = {
    {150, -215, 300, 0, 1.8f, "hora1", "level4", "red"},
    {-200, -195, 500, 0, 1.5f, "hora3", "level4", "red"},
    {450, -205, 800, 0, 1.6f, "hora3", "level4", "red"},
    {650, -195, 1150, 0, 1.4f, "hora3", "level4", "red"},
    {-150, -205, 1250, 0, 1.7f, "hora3", "level4", "red"},
    {700, -215, 250, 0, 1.5f, "hora3", "level4", "red"},
    {150, -195, 1550, 0, 1.3f, "hora3", "level4", "red"},
    {-150, -195, 100, 0, 1.4f, "hora4", "level4", "red"},
    {300, -205, 100, 0, 1.2f, "hora4", "level4", "red"},
    {600, -195, 600, 0, 1.6f, "hora4", "level4", "red"},
    {850, -205, 950, 0, 1.5f, "hora4", "level4", "red"},
    {-50, -215, 800, 0, 1.3f, "hora4", "level4", "red"},
    {400, -215, 1300, 0, 1.4f, "hora4", "level4", "red"},
    {700, -205, 1550, 0, 1.5f, "hora4", "level4", "red"},
    {0, -205, 1500, 0, 1.6f, "hora4", "level4", "red"},
};

// The three ferries side by side over the south gap, sliding in Z; the lift,
// up and down at the yard (the only way up to the deck); the slider north of
// the deck.
constexpr MovingPlatformRow kPlatforms[] = {
    {.at = {100, 20, 1625}, .texture = "level2", .travel = {.ZMin = 1525, .ZMax = 1725}},
    {.at = {200, 20, 1625}, .texture = "level2", .travel = {.ZMin = 1525, .ZMax = 1725}},
    {.at = {300, 20, 1625}, .texture = "level2", .travel = {.ZMin = 1525, .ZMax = 1725}},
    {.at = {300, -35, 375}, .texture = "level2", .travel = {.YMin = -35, .YMax = 100}},
    {.at = {300, 90, 775}, .texture = "level2", .travel = {.ZMin = 700, .ZMax = 950}},
};

constexpr GeyserRow kGeyser = {.at = {-100, 25, 800}, .texture = "Level4", .material = "red",
                               .red = 255, .green = 255, .blue = 255, .Period = 50};

}  // namespace

void LEVELF(GameState& g) {
    PlaceTiles(g, kTiles);
    PlaceSmallTiles(g, kSmallTiles);
    PlaceTurningPlatforms(g, kTurningPlatforms);
    PlaceAll(g, kPlatforms);
    PlaceHazards(g, kHazards);
    PlaceBoxes(g, kBoxes);
    Place(g, kGeyser);
    PlaceExit(g, {325, 20, 1275});
    PlaceRocks(g, kRocks, RockAngles::Random);
    PlaceAll(g, kBrains);
    LEVELFNEP(g);
}

void LEVELFNEP(GameState& g) {
    Place(g, BotBRow{.at = {-50, 0, 650}, .heading = 0,
                     .speed = 1.2f, .damage = 70, .life = 150, .hopPeriod = 100});
    Place(g, BotBRow{.at = {0, 50, 950}, .heading = 0,
                     .speed = 1.2f, .damage = 70, .life = 150, .hopPeriod = 100});
    // note: two bots start on the same spot, back to back
    Place(g, BotBRow{.at = {0, -55, 1100}, .heading = 0,
                     .speed = 1.2f, .damage = 70, .life = 150, .hopPeriod = 100});
    Place(g, BotBRow{.at = {0, -55, 1100}, .heading = 3.14f,
                     .speed = 1.2f, .damage = 70, .life = 150, .hopPeriod = 100});
    Place(g, BotBRow{.at = {556, -80, 1369}, .heading = 3.14f,
                     .speed = 1.2f, .damage = 70, .life = 150, .hopPeriod = 100});
    Place(g, RobotRow{.at = {400, -5, 500}, .heading = 0, .area = {375, 475, 475, 575},
                      .speed = 1, .life = 100, .damage = 50});
}
