// Level 8, the last and the longest. From the start yard, where Bot B1 walks,
// the route climbs north past the first geyser on a low strip that the golem's
// dust cannot reach, shoots the golem from the far corner, jumps the lava plate
// on the north row, shoots the first cuciak and rides the sliding platform east.
// It drops to a balcony over the Bot B plaza, clears it, and takes the lift, the
// only way up there, to the look-out. From below the look-out it shoots Bot A,
// drops to the low strip east of the terrace, shoots the second golem from out
// of its reach, leaps the gaps beside its ledge, times the second geyser, and
// crosses the narrow bridge of small tiles, with a turning platform in its middle,
// high over the pit. It shoots the second cuciak from a step above its ledge and
// leaps from turning platform to turning platform to the exit.
//
// Jumps up rise by 25 only; everything else is a walk, a drop or a leap across
// a gap at one height. Neighbouring floors never differ by less than 10, so no
// step is walkable at one frame rate and a wall at another. Every enemy that
// patrols near the route can be shot from a place it cannot reach: the golems'
// dust does not rise to a floor 25 below theirs and reaches 120 at most, the
// cuciaks keep to their dens, the bots to floor of their own height.
//
// note: the pit floor lies below the world's bottom on purpose: it is seen from
// the bridge, and an alien that falls onto it is lost as in any other pit (the
// exit prompt comes up and the alien sinks on through it).
#include "levels/level_rows.h"
#include "levels/levels.h"

namespace {

// The 75 tiles, in placement order (S0 is the start tile).
constexpr TileRow kTiles[] = {
    // The start yard, Y 0; Bot B1 walks it. The lava plate on its west column
    // leaves the east column as the way on.
    {0, 0, 0, "Pstred", "level9", "white"},
    {50, 0, 50, "Pstred", "level9", "white"},
    {0, 0, 100, "Pstred", "level9", "white"},
    {50, 0, 100, "Pstred", "level9", "white"},
    {50, 0, 150, "Pstred", "level9", "white"},
    // The low strip, Y 25, one tile wide, north past the first geyser. It runs
    // beside the golem's ledge but below the reach of its dust.
    {25, 25, 200, "Pstred", "level4", "white"},
    {25, 25, 250, "Pstred", "level4", "white"},
    {25, 25, 300, "Pstred", "level4", "white"},
    {25, 25, 350, "Pstred", "level4", "white"},
    {25, 25, 400, "Pstred", "level4", "white"},
    {25, 25, 450, "Pstred", "level4", "white"},
    {25, 25, 500, "Pstred", "level4", "white"},
    {0, 25, 550, "Pstred", "level4", "white"},
    // The far corner, Y 50, a jump up from the strip's end: out of the golem's
    // reach, with a clear view of its ledge.
    {0, 50, 600, "Pstred", "level7", "white"},
    {50, 50, 600, "Pstred", "level7", "white"},
    // The golem's ledge, Y 50 (it roams x 100..200, z 350..450), with a tile
    // on its north and one on its west side, over the strip's edge, where a
    // golem shot from the far corner comes to lie.
    {125, 50, 475, "Pstred", "level8", "white"},
    {75, 50, 375, "Pstred", "level8", "white"},
    {125, 50, 375, "Pstred", "level8", "white"},
    {175, 50, 375, "Pstred", "level8", "white"},
    {125, 50, 425, "Pstred", "level8", "white"},
    {175, 50, 425, "Pstred", "level8", "white"},
    // The north row, Y 50, east to the first cuciak; its near end lies in the
    // golem's reach, the lava plate on it must be jumped, and so must the gap
    // where the cuciak wakes.
    {110, 50, 550, "Pstred", "level7", "white"},
    {160, 50, 550, "Pstred", "level7", "white"},
    {210, 50, 550, "Pstred", "level7", "white"},
    {260, 50, 550, "Pstred", "level7", "white"},
    {310, 50, 550, "Pstred", "level7", "white"},
    {360, 50, 550, "Pstred", "level7", "white"},
    {460, 50, 550, "Pstred", "level7", "white"},
    // The first cuciak's den, Y 50 (it roams x 525..581, z 500..556).
    {510, 50, 500, "Pstred", "level8", "white"},
    {560, 50, 500, "Pstred", "level8", "white"},
    {510, 50, 550, "Pstred", "level8", "white"},
    {560, 50, 550, "Pstred", "level8", "white"},
    // Up 25 to the sliding platform's west stop.
    {625, 75, 600, "Pstred", "level9", "white"},
    {675, 75, 600, "Pstred", "level9", "white"},
    // The platform's east stop, then a drop of 75 to the balcony over the Bot B
    // plaza, out of the bots' reach, and the step down to the plaza (13 above it,
    // so the bots keep off it).
    {975, 75, 600, "Pstred", "level9", "white"},
    {900, 0, 475, "Pstred", "level4", "white"},
    {950, -12, 450, "Pstred", "level4", "white"},
    // The Bot B plaza, Y -25, and its south tile, where the lift stops.
    {1000, -25, 525, "Pstred", "level7", "white"},
    {1050, -25, 525, "Pstred", "level7", "white"},
    {1000, -25, 475, "Pstred", "level7", "white"},
    {1050, -25, 475, "Pstred", "level7", "white"},
    {1100, -25, 475, "Pstred", "level7", "white"},
    {1000, -25, 425, "Pstred", "level7", "white"},
    {1050, -25, 425, "Pstred", "level7", "white"},
    {1100, -25, 425, "Pstred", "level7", "white"},
    {1000, -25, 375, "Pstred", "level7", "white"},
    // The look-out at the lift's head, Y 125, and the ledge 50 below it that
    // overlooks Bot A's terrace, off to the east so that the look-out stays out
    // of the view from behind an alien on it.
    {1000, 125, 250, "Pstred", "level8", "white"},
    {1060, 75, 200, "Pstred", "level9", "white"},
    // Bot A's terrace, Y 75 (it roams x 986..1080, z 60..139).
    {1010, 75, 125, "Pstred", "level9", "white"},
    {1060, 75, 125, "Pstred", "level9", "white"},
    {1010, 75, 75, "Pstred", "level9", "white"},
    {1060, 75, 75, "Pstred", "level9", "white"},
    // The east strip, Y 25: dropped onto from the terrace, out of the second
    // golem's reach at its north end, then four gaps to leap beside the golem's
    // ledge, and the second geyser in the row it turns into.
    {1150, 25, 75, "Pstred", "level4", "white"},
    {1150, 25, -25, "Pstred", "level4", "white"},
    {1150, 25, -125, "Pstred", "level4", "white"},
    {1200, 25, -200, "Pstred", "level4", "white"},
    {1200, 25, -300, "Pstred", "level4", "white"},
    {1200, 25, -350, "Pstred", "level4", "white"},
    {1250, 25, -350, "Pstred", "level2", "white"},
    // The second golem's ledge, Y -25 (it roams x 1225..1300, z -156..-85).
    {1250, -25, -135, "Pstred", "level8", "white"},
    {1300, -25, -135, "Pstred", "level8", "white"},
    {1250, -25, -85, "Pstred", "level8", "white"},
    {1300, -25, -85, "Pstred", "level8", "white"},
    // Past the turning platform behind the geyser, down 25 to the bridge head.
    {1350, 25, -350, "Pstred", "level4", "white"},
    {1400, 0, -400, "Pstred", "level9", "white"},
    // The bridge's far head, Y 0; the step down, Y -40, that overlooks the second
    // cuciak's den; the pit floor far below the bridge.
    {1785, 0, -400, "Pstred", "level9", "white"},
    {1825, -40, -450, "Pstred", "level7", "white"},
    {1600, -215, -400, "Pstred", "level7", "white"},
    // The second cuciak's den, Y -55 (it roams x 1875..1975, z -525..-425), its
    // south corner with the crate tower, and the tile the leaps start from.
    {1900, -55, -500, "Pstred", "level8", "white"},
    {1950, -55, -500, "Pstred", "level8", "white"},
    {1900, -55, -450, "Pstred", "level8", "white"},
    {1950, -55, -450, "Pstred", "level8", "white"},
    {1950, -55, -550, "Pstred", "level8", "white"},
    {2000, -55, -425, "Pstred", "level4", "white"},
    // The exit's tile, edge to edge with the last turning platform.
    {2475, -55, -425, "Pstred", "level2", "white"},
};

// The narrow bridge over the pit, Y 0, 38 apart so they join; the turning
// platform sits in its middle.
constexpr TileRow kSmallTiles[] = {
    {1460, 0, -400, "Pmal", "level9", "white"},
    {1498, 0, -400, "Pmal", "level9", "white"},
    {1613, 0, -400, "Pmal", "level9", "white"},
    {1651, 0, -400, "Pmal", "level9", "white"},
    {1689, 0, -400, "Pmal", "level9", "white"},
    {1727, 0, -400, "Pmal", "level9", "white"},
};

// Turning platforms: one behind the second geyser, one in the bridge's middle,
// and the three stepping stones to the exit, a leap apart.
constexpr TileRow kTurning[] = {
    {1300, 25, -350, "Pstred", "level8", "white"},
    {1555, 0, -400, "Pstred", "level8", "white"},
    {2130, -55, -425, "Pstred", "level8", "white"},
    {2265, -55, -425, "Pstred", "level8", "white"},
    {2395, -55, -425, "Pstred", "level8", "white"},
};

// Lava plates, each on an ordinary tile of its own height: the yard's corner,
// the plate on the north row that is jumped, two in the cuciak's den, two on
// the plaza, one on Bot A's terrace and one on the second golem's ledge.
constexpr TileRow kHazards[] = {
    {0, 0, 100, "prhlava", "level1", "white"},
    {260, 50, 550, "prhlava", "level4", "white"},
    {510, 50, 500, "prhlava", "level6", "white"},
    {560, 50, 500, "prhlava", "level8", "white"},
    {1050, -25, 525, "prhlava", "level6", "white"},
    {1100, -25, 475, "prhlava", "level1", "white"},
    {1010, 75, 75, "prhlava", "level4", "white"},
    {1300, -25, -85, "prhlava", "level8", "white"},
};

// Crates, kept off the lines the shots fly along and off the route's own
// footing: they wall the plaza and the terraces and mark the far end.
constexpr BoxRow kBoxes[] = {
    // The posts at the first cuciak's den, off the line of the shots along the row.
    {485, 50, 475, "kam7", "white"}, {485, 95, 475, "kam7", "white"},
    {585, 50, 475, "kam4", "white"}, {585, 95, 475, "kam4", "white"},
    // The end wall of the sliding platform's east stop.
    {1000, 75, 600, "kam4", "white"}, {1000, 120, 600, "kam4", "white"},
    // The walls east and north of the Bot B plaza.
    {1125, -25, 425, "kam7", "white"}, {1125, 20, 425, "kam7", "white"}, {1125, 65, 425, "kam7", "white"},
    {1125, -25, 475, "kam7", "white"}, {1125, 20, 475, "kam7", "white"}, {1125, 65, 475, "kam7", "white"},
    {1075, -25, 550, "kam7", "white"}, {1075, 20, 550, "kam7", "white"},
    // The back of Bot A's terrace.
    {1085, 75, 50, "kam4", "white"}, {1085, 120, 50, "kam4", "white"},
    // Low crates round the second golem's ledge: walls for it, and below the
    // shots fired at it from the strip.
    {1325, -25, -160, "kam4", "white"}, {1325, -25, -60, "kam7", "white"}, {1225, -25, -60, "kam7", "white"},
    // The tower on the second cuciak's den, the south end of the level.
    {1950, -55, -575, "kam7", "white"}, {1950, -10, -575, "kam7", "white"}, {1950, 35, -575, "kam7", "white"},
    {1950, 80, -575, "kam7", "white"}, {1950, 125, -575, "kam7", "white"},
    // The beacon beyond the exit, seen from the leaps: two towers side by side.
    {2500, -55, -450, "kam4", "white"}, {2500, -10, -450, "kam4", "white"}, {2500, 35, -450, "kam4", "white"},
    {2500, 80, -450, "kam4", "white"}, {2500, 125, -450, "kam4", "white"},
    {2500, -55, -400, "kam7", "white"}, {2500, -10, -400, "kam7", "white"}, {2500, 35, -400, "kam7", "white"},
    {2500, 80, -400, "kam7", "white"}, {2500, 125, -400, "kam7", "white"},
    // A pile fallen onto the pit floor, seen from the bridge.
    {1600, -215, -400, "kam7", "white"}, {1600, -170, -400, "kam7", "white"}, {1600, -125, -400, "kam7", "white"},
};

// Scenery far below the level; their angles come from the game's random source.
constexpr RockRow kRocks[] = {
    {300, -120, 300, 0, 1.6f, "hora3", "level4", "white"},
    {700, -140, 350, 0, 1.4f, "hora3", "level4", "white"},
    {1300, -150, 300, 0, 1.5f, "hora3", "level4", "white"},
    {1700, -160, -150, 0, 1.6f, "hora3", "level4", "white"},
    {1600, -200, -450, 0, 1.3f, "hora3", "level7", "white"},
    {-150, -110, 300, 0, 1.3f, "hora4", "level4", "white"},
    {400, -120, 100, 0, 1.5f, "hora4", "level4", "white"},
    {850, -130, 150, 0, 1.2f, "hora4", "level4", "white"},
    {800, -120, -200, 0, 1.6f, "hora4", "level4", "white"},
    {1450, -150, 0, 0, 1.4f, "hora4", "level4", "white"},
    {2100, -170, -250, 0, 1.5f, "hora4", "level4", "white"},
    {2300, -170, -650, 0, 1.3f, "hora4", "level4", "white"},
    {1650, -200, -350, 0, 1.2f, "hora4", "level7", "white"},
};

// The sliding platform along the north edge, in X only, and the lift beside the
// plaza, in Y only: the one way up to the look-out.
constexpr MovingPlatformRow kPlatforms[] = {
    {.at = {750, 75, 600}, .texture = "level2", .travel = {.XMin = 725, .XMax = 925}},
    {.at = {1000, -25, 300}, .texture = "level2", .travel = {.YMin = -75, .YMax = 250}},
};

constexpr GeyserRow kGeysers[] = {
    {.at = {1250, 25, -350}, .texture = "level2", .material = "white",
     .red = 255, .green = 100, .blue = 100, .Period = 50},
    {.at = {50, 25, 250}, .texture = "Level4", .material = "white",
     .red = 150, .green = 150, .blue = 255, .Period = 50},
};

}  // namespace

void LEVELG(GameState& g) {
    PlaceTiles(g, kTiles);
    PlaceSmallTiles(g, kSmallTiles);
    PlaceAll(g, kPlatforms);
    PlaceTurningPlatforms(g, kTurning);
    PlaceHazards(g, kHazards);
    PlaceBoxes(g, kBoxes);
    PlaceAll(g, kGeysers);
    PlaceExit(g, {2450, -55, -425});
    PlaceRocks(g, kRocks, RockAngles::Random);
    LEVELGNEP(g);
}

void LEVELGNEP(GameState& g) {
    Place(g, BotBRow{.at = {50, 0, 100}, .heading = 0,
                     .speed = 1.2f, .damage = 70, .life = 150, .hopPeriod = 100});
    Place(g, GolemRow{.at = {150, 50, 400}, .heading = 0, .area = {100, 200, 350, 450},
                      .life = 300, .speed = 1, .damage = 80});
    Place(g, CuciakRow{.at = {553, 50, 542}, .heading = 0, .area = {525, 581, 500, 556},
                       .life = 150, .speed = 1.2f, .damage = 65, .wakeAt = 200});
    Place(g, BotBRow{.at = {1000, -25, 525}, .heading = 1.57f,
                     .speed = 1.2f, .damage = 70, .life = 150, .hopPeriod = 100});
    Place(g, BotBRow{.at = {1100, -25, 425}, .heading = -1.57f,
                     .speed = 1.2f, .damage = 70, .life = 150, .hopPeriod = 100});
    Place(g, BotARow{.at = {1014, 75, 97}, .heading = 0, .area = {986, 1080, 60, 139},
                     .speed = 1.3f, .life = 150, .damage = 70});
    Place(g, GolemRow{.at = {1253, -25, -128}, .heading = 0, .area = {1225, 1300, -156, -85},
                      .life = 300, .speed = 1, .damage = 80});
    Place(g, CuciakRow{.at = {1925, -55, -480}, .heading = 0, .area = {1875, 1975, -525, -425},
                       .life = 150, .speed = 1.2f, .damage = 65, .wakeAt = 200});
}
