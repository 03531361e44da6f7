// Level 3, the long way west. Bot B1 is already walking beside the start tile:
// shoot it, then climb north over the two geysers' tiles to Bot A1's gallery at
// the top of the level. Shoot Bot A1 from the gallery's west end, go east and
// down to the balcony, shoot Bot A2 on its terrace below and drop into it.
// North of the terrace a narrow stair of small tiles leads down to the causeway,
// a line of tiles with lava plates to jump and gaps to clear, under one brain.
// From the causeway's end shoot Bot B2 on its plaza, drop in, and climb the
// three turning platforms west, jumping from each when it has turned the alien
// towards the next. The dock row leads to the moving platform, which carries
// the alien west past the second brain; small tiles step down to a ledge over
// the exit row, where Bot B3 walks. Shoot it from the ledge, drop in and jump
// the last lava plate to the exit at the row's west end.
//
// Every rise is a jump of 25; the other changes of height are drops. Floors
// that touch differ by 10 or more, so no step is walkable at one frame rate and
// a wall at another. The six crate pillars rise from footings at the bottom of
// the level; each stands beside the route as a wall and a landmark.
#include "levels/level_rows.h"
#include "levels/levels.h"

namespace {

// The 63 tiles, in placement order (S0 is the start tile).
constexpr TileRow kTiles[] = {
    // The yard, Y 0: the start tile and Bot B1's ground, two lava plates.
    {0, 0, 0, "Pstred", "level1", "white"},
    {0, 0, 50, "Pstred", "level1", "white"},
    {0, 0, 100, "Pstred", "level1", "white"},
    {0, 0, 150, "Pstred", "level1", "white"},
    {50, 0, 50, "Pstred", "level6", "white"},
    {50, 0, 100, "Pstred", "level6", "white"},
    {-50, 0, 100, "Pstred", "level6", "white"},
    // The geyser stair: up 25 onto the first geyser's tile, along, up 25 onto
    // the second's, and on to the foot of the gallery.
    {0, 25, 200, "Pstred", "level4", "red"},
    {0, 25, 250, "Pstred", "level4", "red"},
    {50, 25, 250, "Pstred", "level4", "red"},
    {50, 50, 300, "Pstred", "level4", "red"},
    {50, 50, 350, "Pstred", "level3", "white"},
    {0, 50, 350, "Pstred", "level3", "white"},
    // Bot A1's gallery, Y 75, the top of the level; its west end is out of the
    // bot's reach (it roams x 61..215).
    {0, 75, 400, "Pstred", "level6", "white"},
    {50, 75, 400, "Pstred", "level6", "white"},
    {100, 75, 400, "Pstred", "level6", "white"},
    {150, 75, 400, "Pstred", "level6", "white"},
    {200, 75, 400, "Pstred", "level6", "white"},
    {250, 75, 400, "Pstred", "level6", "white"},
    // Down east: a step of 35, then the balcony at Y 0 that looks over the
    // terrace; a shot from 0 flies at 30, low enough to strike Bot A2 at -25 and
    // clear of the terrace's tiles, while the balcony stays out of its reach.
    {300, 40, 400, "Pstred", "level3", "white"},
    {300, 0, 450, "Pstred", "level1", "white"},
    // Bot A2's terrace, Y -25; its west column is lava.
    {175, -25, 500, "Pstred", "level2", "white"},
    {225, -25, 500, "Pstred", "level2", "white"},
    {175, -25, 550, "Pstred", "level2", "white"},
    {225, -25, 550, "Pstred", "level2", "white"},
    // The causeway, Y -80, north from the foot of the small-tile stair: a lava
    // plate to jump, a gap, another plate, two more gaps, the run under the
    // brain (105 above, out of touch) and the corner west that looks over Bot
    // B2's plaza: shots from here fly at -50, inside the bot's height.
    {200, -80, 775, "Pstred", "level1", "white"},
    {200, -80, 825, "Pstred", "level1", "white"},
    {200, -80, 875, "Pstred", "level1", "white"},
    {200, -80, 925, "Pstred", "level1", "white"},
    {200, -80, 1025, "Pstred", "level3", "white"},
    {200, -80, 1075, "Pstred", "level3", "white"},
    {200, -80, 1125, "Pstred", "level3", "white"},
    {200, -80, 1175, "Pstred", "level3", "white"},
    {200, -80, 1275, "Pstred", "level6", "white"},
    {200, -80, 1375, "Pstred", "level6", "white"},
    {200, -80, 1425, "Pstred", "level6", "white"},
    {150, -80, 1425, "Pstred", "level6", "white"},
    {100, -80, 1425, "Pstred", "level6", "white"},
    // Bot B2's plaza, Y -105, 25 below the causeway's corner; lava on its north tile.
    {0, -105, 1450, "Pstred", "level4", "red"},
    {50, -105, 1450, "Pstred", "level4", "red"},
    {-50, -105, 1450, "Pstred", "level4", "red"},
    {0, -105, 1400, "Pstred", "level4", "red"},
    {-50, -105, 1400, "Pstred", "level4", "red"},
    {0, -105, 1500, "Pstred", "level4", "red"},
    // The dock, Y -30, below the last turning platform: south, then west along
    // the moving platform's line, with a lava plate to jump before its end.
    {-250, -30, 1225, "Pstred", "level1", "white"},
    {-250, -30, 1175, "Pstred", "level1", "white"},
    {-250, -30, 1125, "Pstred", "level1", "white"},
    {-300, -30, 1125, "Pstred", "level1", "white"},
    {-350, -30, 1125, "Pstred", "level1", "white"},
    {-400, -30, 1125, "Pstred", "level1", "white"},
    // Where the moving platform puts the alien down, 10 below it, so that the
    // view from behind the alien on the ledge passes over it; the ledge over the exit
    // row, down the two small tiles after it, its middle 75 south of the row:
    // out of Bot B3's reach, and low enough that a shot from it strikes the
    // bot; and the exit row, Y -135, Bot B3's ground, with the exit at its west
    // end.
    {-700, -40, 1125, "Pstred", "level6", "white"},
    {-850, -110, 1150, "Pstred", "level3", "white"},
    {-850, -135, 1225, "Pstred", "level2", "white"},
    {-900, -135, 1225, "Pstred", "level2", "white"},
    {-950, -135, 1225, "Pstred", "level2", "white"},
    {-1000, -135, 1225, "Pstred", "level2", "white"},
    {-1050, -135, 1225, "Pstred", "level4", "red"},
    // The footings of the crate pillars, at the bottom of the level.
    {400, -160, 475, "Phell", "hell", "white"},
    {100, -160, 975, "Phell", "hell", "white"},
    {0, -160, 1650, "Phell", "hell", "white"},
    {-150, -160, 1175, "Phell", "hell", "white"},
    {-550, -160, 1200, "Phell", "hell", "white"},
    {-1000, -160, 1175, "Phell", "hell", "white"},
};

// The small tiles: the stair north of the terrace, each 10 below the last, and
// the two steps down from the moving platform's west end to the ledge.
constexpr TileRow kSmallTiles[] = {
    {200, -35, 605, "Pmal", "level4", "red"},
    {200, -45, 645, "Pmal", "level1", "white"},
    {200, -55, 685, "Pmal", "level4", "red"},
    {200, -65, 725, "Pmal", "level1", "white"},
    {-760, -60, 1125, "Pmal", "level4", "red"},
    {-805, -90, 1125, "Pmal", "level1", "white"},
};

// The turning platforms, each 25 above the last and 90 from it: the climb from
// Bot B2's plaza to the dock. Clear of the brain west of them (it roams to x -345).
constexpr TileRow kTurningPlatforms[] = {
    {-140, -80, 1400, "Pstred", "level3", "white"},
    {-160, -55, 1315, "Pstred", "level3", "white"},
    {-250, -30, 1315, "Pstred", "level3", "white"},
};

// Lava plates, each on an ordinary tile of its own height: two in the yard, the
// terrace's west column, three to jump on the causeway and the dock and one on
// the exit row, and one on the plaza's north tile.
constexpr TileRow kHazards[] = {
    {50, 0, 100, "prhlava", "level1", "white"},
    {-50, 0, 100, "prhlava", "level3", "white"},
    {175, -25, 500, "prhlava", "level4", "white"},
    {175, -25, 550, "prhlava", "level6", "white"},
    {200, -80, 875, "prhlava", "level1", "white"},
    {200, -80, 1125, "prhlava", "level3", "white"},
    {0, -105, 1500, "prhlava", "level4", "white"},
    {-350, -30, 1125, "prhlava", "level6", "white"},
    {-950, -135, 1225, "prhlava", "level1", "white"},
};

// Six crates on each footing, up to the level's top: east of the balcony, west
// of the causeway's first gap, behind the plaza, beside the turning platforms,
// north of the moving platform's run and south of the exit row.
constexpr BoxRow kBoxes[] = {
    {400, -160, 475, "kam4", "red"}, {400, -115, 475, "kam4", "red"}, {400, -70, 475, "kam4", "red"},
    {400, -25, 475, "kam4", "red"}, {400, 20, 475, "kam4", "red"}, {400, 65, 475, "kam4", "red"},
    {100, -160, 975, "kam4", "red"}, {100, -115, 975, "kam4", "red"}, {100, -70, 975, "kam4", "red"},
    {100, -25, 975, "kam4", "red"}, {100, 20, 975, "kam4", "red"}, {100, 65, 975, "kam4", "red"},
    {0, -160, 1650, "kam4", "red"}, {0, -115, 1650, "kam4", "red"}, {0, -70, 1650, "kam4", "red"},
    {0, -25, 1650, "kam4", "red"}, {0, 20, 1650, "kam4", "red"}, {0, 65, 1650, "kam4", "red"},
    {-150, -160, 1175, "kam4", "red"}, {-150, -115, 1175, "kam4", "red"}, {-150, -70, 1175, "kam4", "red"},
    {-150, -25, 1175, "kam4", "red"}, {-150, 20, 1175, "kam4", "red"}, {-150, 65, 1175, "kam4", "red"},
    {-550, -160, 1200, "kam4", "red"}, {-550, -115, 1200, "kam4", "red"}, {-550, -70, 1200, "kam4", "red"},
    {-550, -25, 1200, "kam4", "red"}, {-550, 20, 1200, "kam4", "red"}, {-550, 65, 1200, "kam4", "red"},
    {-1000, -160, 1175, "kam4", "red"}, {-1000, -115, 1175, "kam4", "red"}, {-1000, -70, 1175, "kam4", "red"},
    {-1000, -25, 1175, "kam4", "red"}, {-1000, 20, 1175, "kam4", "red"}, {-1000, 65, 1175, "kam4", "red"},
};

// Scenery far below the route; their angles come from the game's random source.
constexpr RockRow kRocks[] = {
    {120, -200, 150, 0, 1.6f, "hora3", "level4", "red"},
    {-350, -210, 1400, 0, 1.8f, "hora3", "level4", "red"},
    {-900, -200, 1000, 0, 1.5f, "hora3", "level4", "red"},
    {-150, -190, 300, 0, 1.4f, "hora4", "level4", "red"},
    {380, -200, 750, 0, 1.5f, "hora4", "level4", "red"},
    {50, -210, 1100, 0, 1.6f, "hora4", "level4", "red"},
    {350, -190, 1450, 0, 1.3f, "hora4", "level4", "red"},
    {-300, -200, 900, 0, 1.5f, "hora4", "level4", "red"},
    {-700, -210, 1350, 0, 1.7f, "hora4", "level4", "red"},
    {-1150, -200, 1250, 0, 1.4f, "hora4", "level4", "red"},
    {-600, -190, 950, 0, 1.2f, "hora4", "level4", "red"},
};

// The ferry west from the dock, sliding in X only.
constexpr MovingPlatformRow kFerry = {
    .at = {-450, -30, 1125}, .texture = "level2", .travel = {.XMin = -650, .XMax = -450}};

constexpr GeyserRow kGeysers[] = {
    {.at = {0, 25, 200}, .texture = "Level4", .material = "red",
     .red = 255, .green = 155, .blue = 155, .Period = 100},
    {.at = {50, 50, 300}, .texture = "Level4", .material = "red",
     .red = 155, .green = 155, .blue = 255, .Period = 50},
};

// The floating brains, placed with the level so a restart keeps them.
constexpr MagicRow kBrains[] = {
    {.at = {-400, -55, 1350}, .heading = 0, .area = {-484, -344, 1311, 1410},
     .speed = 1.3f, .damage = 60},
    {.at = {200, 25, 1400}, .heading = 0, .area = {175, 275, 1325, 1425},
     .speed = 1.3f, .damage = 60},
};

}  // namespace

void LEVELH(GameState& g) {
    PlaceTiles(g, kTiles);
    PlaceSmallTiles(g, kSmallTiles);
    Place(g, kFerry);
    PlaceTurningPlatforms(g, kTurningPlatforms);
    PlaceHazards(g, kHazards);
    PlaceBoxes(g, kBoxes);
    PlaceAll(g, kGeysers);
    PlaceExit(g, {-1050, -135, 1225});
    PlaceRocks(g, kRocks, RockAngles::Random);
    PlaceAll(g, kBrains);
    LEVELHNEP(g);
}

void LEVELHNEP(GameState& g) {
    Place(g, BotARow{.at = {115, 75, 400}, .heading = 0, .area = {61, 215, 386, 414},
                     .speed = 1.5f, .life = 140, .damage = 40});
    Place(g, BotARow{.at = {200, -25, 500}, .heading = 0, .area = {161, 231, 486, 556},
                     .speed = 1.5f, .life = 140, .damage = 40});
    Place(g, BotBRow{.at = {0, 0, 50}, .heading = 0,
                     .speed = 1.5f, .damage = 40, .life = 150, .hopPeriod = 1000});
    Place(g, BotBRow{.at = {0, -105, 1450}, .heading = 3.14f,
                     .speed = 1.5f, .damage = 40, .life = 150, .hopPeriod = 1000});
    Place(g, BotBRow{.at = {-850, -135, 1225}, .heading = 3.14f,
                     .speed = 1.5f, .damage = 40, .life = 150, .hopPeriod = 1000});
}
