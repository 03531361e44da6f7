// Level 6, the long way round a sunken works. From the start ledge the alien
// shoots the two Bot Bs in the grid yard across a gap, jumps the gap, weaves
// between the lava plates and hops over a turning platform up to the first
// geyser's walk. It wakes the cuciak on the high terrace from the walk's end,
// shoots it, climbs the terrace and drops east onto a lookout, from where the
// golem in the sunken court below is shot before it can raise its dust. Turning
// stones lead down out of the court to the robot's hall: the robot is shot from
// the hall's west end, the alien hops along the walk beside its pit, over a
// lava plate, and climbs a small-tile bridge to the three sliding platforms. It
// rides across them one by one, jumping when the next will be under it when it
// comes down, and shoots the second golem from the middle platform. On the far
// side it shoots the second cuciak across the plaza, climbs to the second
// geyser, passes it between eruptions, jumps the lava behind it and hops over
// two turning stones to the exit.
//
// Every climb is a jump of 20 or 25; neighbouring floors never differ by less
// than 10, so no step is walkable at one frame rate and a wall at another.
// Crates stack at most two high on the floors at height 0 and above, where a
// third would stand out over the terrace, the highest floor; the three-high
// stacks behind the exit stand on footings 30 lower.
#include "levels/level_rows.h"
#include "levels/levels.h"

namespace {

// The 73 tiles, in placement order (S0 is the start tile).
constexpr TileRow kTiles[] = {
    // The start ledge, Y 0, one tile wide; the yard lies north across a gap
    // that the Bot Bs cannot hop (their look-ahead of 85 finds no floor over
    // it), but the alien can jump.
    {0, 0, 0, "Pstred", "level9", "white"},
    {0, 0, 60, "Pstred", "level9", "white"},
    // The grid yard, Y 0, where the two Bot Bs walk.
    {-50, 0, 200, "Pstred", "mreza1", "white"},
    {0, 0, 200, "Pstred", "level7", "white"},
    {50, 0, 200, "Pstred", "level7", "white"},
    {100, 0, 200, "Pstred", "level7", "white"},
    {150, 0, 200, "Pstred", "mreza1", "white"},
    {-50, 0, 250, "Pstred", "mreza1", "white"},
    {0, 0, 250, "Pstred", "level7", "white"},
    {50, 0, 250, "Pstred", "level7", "white"},
    {100, 0, 250, "Pstred", "level7", "white"},
    {150, 0, 250, "Pstred", "mreza1", "white"},
    // The geyser walk, Y 40, reached over the turning stone at 20; it bends
    // south after the geyser to the foot of the terrace.
    {300, 40, 200, "Pstred", "level8", "white"},
    {350, 40, 200, "Pstred", "level8", "white"},
    {400, 40, 200, "Pstred", "level8", "white"},
    {400, 40, 150, "Pstred", "level8", "white"},
    // The cuciak's terrace, Y 60, the highest floor; a jump up 20 from the walk.
    {350, 60, -50, "Pstred", "level4", "white"},
    {400, 60, -50, "Pstred", "level4", "white"},
    {350, 60, 0, "Pstred", "level4", "white"},
    {400, 60, 0, "Pstred", "level4", "white"},
    {350, 60, 50, "Pstred", "level4", "white"},
    {400, 60, 50, "Pstred", "level4", "white"},
    // The lookout, Y -60, dropped onto from the terrace, one bare tile so that
    // the view from behind the alien stays clear: its west half lies out
    // of the court golem's dust, a shot from it flies at the golem's chest, and
    // it lies low enough for the camera behind the alien to pass under the terrace.
    {475, -60, 0, "Pstred", "level6", "white"},

    // The sunken court, Y -70, the first golem's.
    {600, -70, -5, "Pstred", "level10", "white"},
    {650, -70, -5, "Pstred", "level10", "white"},
    {600, -70, 45, "Pstred", "mreza1", "white"},
    {650, -70, 45, "Pstred", "mreza1", "white"},
    {600, -70, 95, "Pstred", "level10", "white"},
    {650, -70, 95, "Pstred", "level10", "white"},
    // The robot's hall, Y -100: the west end it is shot from (out of its reach),
    // then the walk along its pit, with crate walls on two tiles behind it.
    {950, -100, 50, "Pstred", "level9", "white"},
    {1100, -100, 150, "Pstred", "mreza1", "white"},
    {1150, -100, 150, "Pstred", "mreza1", "white"},
    {1200, -100, 150, "Pstred", "mreza1", "white"},
    {1250, -100, 150, "Pstred", "mreza1", "white"},
    {1100, -100, 200, "Pstred", "level9", "white"},
    {1200, -100, 200, "Pstred", "level9", "white"},
    // The robot's floor, Y -125, sunk below the walk: the whole of its area,
    // and a tile west of it, where a robot shot from the hall's west end falls.
    // East of it the pit goes down to Y -150, where fallen crates lie.
    {1145, -125, 75, "Pstred", "level9", "white"},
    {1195, -125, 25, "Pstred", "level9", "white"},
    {1245, -125, 25, "Pstred", "level9", "white"},
    {1195, -125, 75, "Pstred", "level9", "white"},
    {1245, -125, 75, "Pstred", "level9", "white"},
    {1320, -150, 50, "Pstred", "level9", "white"},
    // The way up to the sliding platforms: a jump up 25 from the walk, the
    // small-tile bridge north, a jump up 25 onto the landing at Y -50, which
    // meets the first platform at its west end. Crates flank the landing.
    {1250, -75, 250, "Pstred", "level7", "white"},
    {1245, -50, 475, "Pstred", "level2", "white"},
    {1195, -50, 475, "Pstred", "level2", "white"},
    {1295, -50, 475, "Pstred", "level2", "white"},
    // The far landing, Y -50, met by the last platform at its west end, and the
    // step west to the plaza.
    {1245, -50, 825, "Pstred", "level2", "white"},
    {1185, -50, 825, "Pstred", "level2", "white"},
    // The plaza, Y -50: the second golem roams its east end, the second
    // cuciak its west end.
    {925, -50, 825, "Pstred", "level10", "white"},
    {975, -50, 825, "Pstred", "level10", "white"},
    {1025, -50, 825, "Pstred", "level10", "white"},
    {1075, -50, 825, "Pstred", "level10", "white"},
    {1125, -50, 825, "Pstred", "level10", "white"},
    {925, -50, 875, "Pstred", "level8", "white"},
    {975, -50, 875, "Pstred", "level8", "white"},
    {1025, -50, 875, "Pstred", "level8", "white"},
    {1075, -50, 875, "Pstred", "level8", "white"},
    {1125, -50, 875, "Pstred", "level8", "white"},
    // Up from the plaza over a turning stone at -25 to Y 0, and diagonally on
    // to the second geyser.
    {925, 0, 1030, "Pstred", "level6", "white"},
    {875, 0, 1050, "Pstred", "level6", "white"},
    // The exit walk, Y 0, west along Z 1100: the geyser, the lava plate to
    // jump behind it (lava beds beside), two turning stones, and the exit
    // between lava beds.
    {850, 0, 1100, "Pstred", "level8", "white"},
    {800, 0, 1100, "Pstred", "level6", "white"},
    {750, 0, 1100, "Pstred", "level6", "white"},
    {750, 0, 1050, "Pstred", "level6", "white"},
    {750, 0, 1150, "Pstred", "level6", "white"},
    {850, -30, 1150, "Pstred", "level8", "white"},
    {450, 0, 1100, "Pstred", "level7", "white"},
    {450, 0, 1050, "Pstred", "level7", "white"},
    {450, 0, 1150, "Pstred", "level7", "white"},
    {400, 0, 1100, "Pstred", "level4", "white"},
    // Behind the exit: crate stacks on three tiles, and the tower at the level's
    // north end; they stand 30 lower so that their three crates keep under the
    // terrace's height.
    {350, -30, 1100, "Pstred", "level4", "white"},
    {400, -30, 1150, "Pstred", "level4", "white"},
    {400, -30, 1250, "Pstred", "level4", "white"},
};

// The small-tile bridge from the hall's climb to the platforms' landing, Y -75.
constexpr TileRow kSmallTiles[] = {
    {1250, -75, 300, "Pmal", "level4", "white"},
    {1250, -75, 340, "Pmal", "level4", "white"},
    {1250, -75, 380, "Pmal", "level4", "white"},
    {1250, -75, 420, "Pmal", "level4", "white"},
};

// Turning stones: each stands alone, so the alien lands on it, is turned with
// it, and jumps off once it faces the next floor.
constexpr TileRow kTurningPlatforms[] = {
    {225, 20, 200, "Pstred", "level9", "white"},     // yard to the geyser walk
    {550, -50, 0, "Pstred", "level6", "white"},      // lookout down into the court
    {750, -85, 50, "Pstred", "level10", "white"},    // out of the court
    {850, -100, 50, "Pstred", "level10", "white"},   // down to the hall
    {1050, -100, 150, "Pstred", "mreza1", "white"},  // the hall to the walk by the pit
    {925, -25, 960, "Pstred", "level8", "white"},    // plaza up to the geyser
    {650, 0, 1100, "Pstred", "level7", "white"},     // the exit walk's two
    {550, 0, 1100, "Pstred", "level7", "white"},
};

// Lava plates, each on an ordinary tile of its own height: two make the yard
// a slalom, one lies on the hall's walk and one behind the second geyser to be
// jumped; the rest narrow the terrace, the court and the plaza, and line the
// exit walk.
constexpr TileRow kHazards[] = {
    {0, 0, 250, "prhlava", "level1", "white"},
    {100, 0, 200, "prhlava", "level8", "white"},
    {350, 60, 0, "prhlava", "level9", "white"},
    {600, -70, 95, "prhlava", "level10", "white"},
    {650, -70, -5, "prhlava", "level1", "white"},
    {1150, -100, 150, "prhlava", "level8", "white"},
    {975, -50, 825, "prhlava", "level9", "white"},
    {1025, -50, 825, "prhlava", "level10", "white"},
    {800, 0, 1100, "prhlava", "level1", "white"},
    {750, 0, 1050, "prhlava", "level8", "white"},
    {450, 0, 1150, "prhlava", "level9", "white"},
    {450, 0, 1050, "prhlava", "level10", "white"},
};

// Crates: a stack in the pit east of the robot's floor, a stack on the court's
// corner and one on the plaza's, the walls behind the hall's walk, low crates
// flanking the platforms' landing (the camera trails the first platform past
// the east one), and the stacks behind the exit.
constexpr BoxRow kBoxes[] = {
    {1320, -150, 50, "kam7", "white"}, {1320, -105, 50, "kam7", "white"},
    {1320, -60, 50, "kam4", "white"}, {1320, -15, 50, "kam4", "white"},
    {350, 60, -50, "kam7", "white"},
    {650, -70, 95, "kam7", "white"}, {650, -25, 95, "kam7", "white"}, {650, 20, 95, "kam7", "white"},
    {1100, -100, 200, "kam4", "white"}, {1100, -55, 200, "kam4", "white"}, {1100, -10, 200, "kam4", "white"},
    {1100, 35, 200, "kam4", "white"},
    {1200, -100, 200, "kam4", "white"}, {1200, -55, 200, "kam4", "white"}, {1200, -10, 200, "kam4", "white"},
    {1200, 35, 200, "kam4", "white"},
    {1195, -50, 475, "kam7", "white"}, {1195, -5, 475, "kam4", "white"},
    {1295, -50, 475, "kam4", "white"},
    {1125, -50, 875, "kam7", "white"}, {1125, -5, 875, "kam7", "white"}, {1125, 40, 875, "kam7", "white"},
    {850, -30, 1150, "kam4", "white"}, {850, 15, 1150, "kam4", "white"}, {850, 60, 1150, "kam4", "white"},
    {750, 0, 1150, "kam4", "white"}, {750, 45, 1150, "kam4", "white"},
    {350, -30, 1100, "kam4", "white"}, {350, 15, 1100, "kam4", "white"}, {350, 60, 1100, "kam4", "white"},
    {400, -30, 1150, "kam7", "white"}, {400, 15, 1150, "kam7", "white"}, {400, 60, 1150, "kam4", "white"},
    {400, -30, 1250, "kam4", "white"}, {400, 15, 1250, "kam4", "white"}, {400, 60, 1250, "kam4", "white"},
    {-50, 0, 250, "kam4", "white"}, {-50, 45, 250, "kam4", "white"},
};

// Scenery far below and around the works.
constexpr RockRow kRocks[] = {
    {700, -190, 500, 40, 1.8f, "hora1", "level4", "white"},
    {-180, -120, 120, 10, 1.4f, "hora3", "level4", "white"},
    {250, -140, -120, 70, 1.5f, "hora3", "level4", "white"},
    {820, -170, -120, 130, 1.6f, "hora3", "level4", "white"},
    {1550, -170, 650, 200, 1.7f, "hora3", "level4", "white"},
    {600, -150, 1300, 260, 1.5f, "hora3", "level4", "white"},
    {150, -110, 600, 20, 1.3f, "hora4", "level4", "white"},
    {500, -160, 650, 90, 1.6f, "hora4", "level4", "white"},
    {1400, -180, 250, 150, 1.5f, "hora4", "level4", "white"},
    {1000, -180, 600, 220, 1.7f, "hora4", "level4", "white"},
    {1500, -170, 1000, 300, 1.4f, "hora4", "level4", "white"},
    {200, -120, 1100, 330, 1.5f, "hora4", "level4", "white"},
    {1050, -150, 1300, 110, 1.6f, "hora4", "level4", "white"},
};

// The crossing: three platforms in echelon, each sliding along the same 200
// in X, so two neighbours line up in X twice in every round trip.
constexpr MovingPlatformRow kPlatforms[] = {
    {.at = {1245, -50, 550}, .texture = "level2", .travel = {.XMin = 1245, .XMax = 1445}},
    {.at = {1345, -50, 650}, .texture = "level2", .travel = {.XMin = 1245, .XMax = 1445}},
    {.at = {1445, -50, 750}, .texture = "level2", .travel = {.XMin = 1245, .XMax = 1445}},
};

constexpr GeyserRow kGeysers[] = {
    {.at = {345, 40, 200}, .texture = "Level8", .material = "white",
     .red = 155, .green = 100, .blue = 255, .Period = 42},
    {.at = {845, 0, 1100}, .texture = "Level8", .material = "white",
     .red = 180, .green = 150, .blue = 255, .Period = 42},
};

}  // namespace

void LEVELE(GameState& g) {
    PlaceTiles(g, kTiles);
    PlaceSmallTiles(g, kSmallTiles);
    PlaceAll(g, kPlatforms);
    PlaceTurningPlatforms(g, kTurningPlatforms);
    PlaceHazards(g, kHazards);
    PlaceBoxes(g, kBoxes);
    PlaceAll(g, kGeysers);
    PlaceExit(g, {395, 0, 1100});
    PlaceRocks(g, kRocks, RockAngles::AsGiven);
    LEVELENEP(g);
}

void LEVELENEP(GameState& g) {
    Place(g, BotBRow{.at = {-25, 0, 198}, .heading = 1.57f,
                     .speed = 1.5f, .damage = 65, .life = 180, .hopPeriod = 100});
    Place(g, BotBRow{.at = {150, 0, 223}, .heading = 0,
                     .speed = 1.5f, .damage = 65, .life = 180, .hopPeriod = 100});
    Place(g, CuciakRow{.at = {380, 60, 0}, .heading = 0, .area = {345, 420, -50, 75},
                       .life = 140, .speed = 1.1f, .damage = 60, .wakeAt = 130});
    Place(g, GolemRow{.at = {620, -70, 50}, .heading = 0, .area = {595, 670, -25, 100},
                      .life = 300, .speed = 0.9f, .damage = 100});
    Place(g, GolemRow{.at = {1100, -50, 850}, .heading = 0, .area = {1070, 1140, 825, 881},
                      .life = 250, .speed = 0.8f, .damage = 100});
    Place(g, CuciakRow{.at = {950, -50, 850}, .heading = 0, .area = {906, 976, 811, 881},
                       .life = 140, .speed = 1.1f, .damage = 60, .wakeAt = 120});
    Place(g, RobotRow{.at = {1200, -125, 50}, .heading = 0, .area = {1170, 1270, 0, 100},
                      .speed = 1, .life = 100, .damage = 50});
}
