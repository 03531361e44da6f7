// Level 4, the lava level. From the start yard, where Bot B1 walks, the way
// turns west along a strip and north up a lane, each with a lava plate to jump,
// climbs onto the grid walkway and crosses it west to east: a gap, then a lava
// plate that lands on the first geyser's vent, so the jump waits for the
// geyser to rest. A perch 30 up looks over the first cuciak's terrace; beyond
// it two turntables a gap apart, beside a lava-plated kerb, turn the alien
// until it faces the next floor and jumps: the second turntable, then the lane
// below, and a row of lava plates down to the second cuciak's pit. Out of the
// pit a climb looks over the golem, whose terrace is reached through the
// second geyser; a lane of leaps leads to Bot B2's column, two drops across
// gaps fall to the lava pit, where a plate lies between two crate towers, and
// two steps of 25 climb to the exit.
//
// Rises are 30 or 25, and one of 15 onto a walkway two tiles long; every other
// change of height is a drop. Neighbouring floors differ by 10 or more.
#include "levels/level_rows.h"
#include "levels/levels.h"

namespace {

// The 59 tiles, in placement order (S0 is the start tile).
constexpr TileRow kTiles[] = {
    // The start yard, Y 0: Bot B1 walks here; a lava plate lies on its east
    // tile, beside the way north.
    {0, 0, 0, "Pstred", "level4", "white"},
    {0, 0, 50, "Pstred", "level9", "white"},
    {0, 0, 100, "Pstred", "level4", "white"},
    {50, 0, 100, "Pstred", "level9", "white"},
    {0, 0, 150, "Pstred", "level4", "white"},
    // The strip west, Y 0, its first tile plated, and the crate at its corner.
    {-50, 0, 150, "Pstred", "level9", "white"},
    {-100, 0, 150, "Pstred", "level4", "white"},
    {-150, 0, 150, "Pstred", "level9", "white"},
    {-150, 0, 100, "Pstred", "level9", "white"},
    // The lane north, Y 0, its middle tile plated.
    {-150, 0, 200, "Pstred", "level4", "white"},
    {-150, 0, 250, "Pstred", "level9", "white"},
    {-150, 0, 300, "Pstred", "level4", "white"},
    // The grid walkway: a landing 30 up, a gap, then Y 20 east to the first
    // geyser's vent with a lava plate before it.
    {-150, 30, 350, "Pstred", "mreza1", "white"},
    {-50, 20, 350, "Pstred", "mreza1", "white"},
    {0, 20, 350, "Pstred", "mreza1", "white"},
    {50, 20, 350, "Pstred", "mreza1", "white"},
    // The perch 30 above the vent, then across a gap the first cuciak's terrace
    // at Y 45 (it roams x 150..250, z 395..445).
    {75, 50, 420, "Pstred", "level10", "white"},
    {175, 45, 420, "Pstred", "level7", "white"},
    {225, 45, 420, "Pstred", "level7", "white"},
    // The kerb east of the turntables, both tiles plated: a turntable turns the
    // alien right, towards them.
    {275, 20, 470, "Pstred", "level8", "white"},
    {275, 20, 570, "Pstred", "level8", "white"},
    // The lane north, Y -10, 30 below the second turntable across a gap, its
    // middle tile plated.
    {225, -10, 680, "Pstred", "level9", "white"},
    {225, -10, 730, "Pstred", "level9", "white"},
    {225, -10, 780, "Pstred", "level9", "white"},
    // The row east, Y -40, plates on every second tile; its end looks into the
    // second cuciak's pit from beyond its reach.
    {300, -40, 795, "Pstred", "level4", "white"},
    {350, -40, 795, "Pstred", "level4", "white"},
    {400, -40, 795, "Pstred", "level4", "white"},
    {450, -40, 795, "Pstred", "level4", "white"},
    {500, -40, 795, "Pstred", "level4", "white"},
    // The second cuciak's pit, Y -55 (it roams x 575..675, z 770..870); crates
    // and a plate on its back row.
    {600, -55, 795, "Pstred", "level7", "white"},
    {650, -55, 795, "Pstred", "level7", "white"},
    {600, -55, 845, "Pstred", "level7", "white"},
    {650, -55, 845, "Pstred", "level7", "white"},
    // The climb out, two jumps of 30; the top looks over the golem's terrace
    // (a shot from Y 5 flies at 35, over the walkway's tiles at 20). note: the
    // top's east half lies within the walkway's first tile, so a long jump up
    // may land on the walkway at once; from there the golem is in reach too.
    {700, -25, 795, "Pstred", "level8", "white"},
    {750, 5, 795, "Pstred", "level10", "white"},
    // The grid walkway to the golem, Y 20, with a gap before its last tile,
    // which lies against the golem's terrace on the west (where a golem shot
    // from the climb comes to lie); one more tile north of the terrace.
    {800, 20, 770, "Pstred", "mreza1", "white"},
    {850, 20, 770, "Pstred", "mreza1", "white"},
    {925, 20, 720, "Pstred", "mreza1", "white"},
    {1000, 20, 770, "Pstred", "mreza1", "white"},
    // The golem's terrace, Y 20 (it roams x 950..1050, z 695..745); the second
    // geyser stands on its north edge, in the way in from the walkway.
    {975, 20, 720, "Pstred", "level8", "white"},
    {1025, 20, 720, "Pstred", "level8", "white"},
    // The lane east, Y 20: a plate, then a gap, then another gap.
    {1075, 20, 720, "Pstred", "level9", "white"},
    {1125, 20, 720, "Pstred", "level9", "white"},
    {1225, 20, 720, "Pstred", "level9", "white"},
    // Bot B2's column, Y 20, south to the edge.
    {1325, 20, 720, "Pstred", "level4", "white"},
    {1325, 20, 670, "Pstred", "level4", "white"},
    {1325, 20, 620, "Pstred", "level4", "white"},
    // The ledge 30 below, Y -10, its middle tile plated: a step down that
    // keeps the column's edge under the view from behind the alien.
    {1400, -10, 620, "Pstred", "level10", "white"},
    {1450, -10, 620, "Pstred", "level10", "white"},
    {1500, -10, 620, "Pstred", "level10", "white"},
    // The lava pit 150 below across another gap, Y -160: the plate between two
    // crate towers, and a third tower beside the landing.
    {1625, -160, 620, "Pstred", "level7", "white"},
    {1675, -160, 620, "Pstred", "level7", "white"},
    {1725, -160, 620, "Pstred", "level7", "white"},
    {1675, -160, 570, "Pstred", "level7", "white"},
    {1675, -160, 670, "Pstred", "level7", "white"},
    {1625, -160, 670, "Pstred", "level7", "white"},
    // Two steps of 25 up to the exit: a jump across a gap, then one north.
    {1825, -135, 620, "Pstred", "level8", "white"},
    {1825, -110, 670, "Pstred", "level9", "white"},
    {1875, -110, 670, "Pstred", "level10", "white"},
};

// The turntables north of the first cuciak's terrace, 25 below it, a gap
// apart (where two overlap the alien is turned twice): one turns the alien
// right as fast as the alien turns, so holding left only keeps the heading;
// the player lets it turn until it faces the next floor and jumps.
constexpr TileRow kTurntables[] = {
    {225, 20, 470, "Pstred", "level8", "white"},
    {225, 20, 570, "Pstred", "level8", "white"},
};

// Lava plates, each on an ordinary tile of its own height: the ones on the way
// are jumped, the ones beside it skirted.
constexpr TileRow kHazards[] = {
    {50, 0, 100, "prhlava", "level1", "white"},     // the yard, beside the way
    {-50, 0, 150, "prhlava", "level2", "white"},    // the strip, jumped
    {-150, 0, 250, "prhlava", "level4", "white"},   // the lane, jumped
    {0, 20, 350, "prhlava", "level7", "white"},     // before the vent, jumped
    {275, 20, 470, "prhlava", "level7", "white"},   // the turntables' kerb
    {275, 20, 570, "prhlava", "level7", "white"},
    {225, -10, 730, "prhlava", "level1", "white"},  // the lane, jumped
    {350, -40, 795, "prhlava", "level2", "white"},  // the row, jumped twice
    {450, -40, 795, "prhlava", "level4", "white"},
    {650, -55, 845, "prhlava", "level7", "white"},  // the pit's back row
    {1075, 20, 720, "prhlava", "level1", "white"},  // off the golem's terrace, jumped
    {1450, -10, 620, "prhlava", "level2", "white"}, // the ledge, jumped
    {1675, -160, 620, "prhlava", "level4", "white"},  // between the towers, jumped
};

// Crates, stacked 45 apart: the marker at the strip's corner, the back wall of
// the second cuciak's pit and the three towers of the lava pit, which frame the
// plate to be jumped (their sides stand 15 off the line across).
constexpr BoxRow kBoxes[] = {
    {-150, 0, 100, "kam7", "white"},
    {600, -55, 870, "kam7", "white"}, {600, -10, 870, "kam7", "white"}, {600, 35, 870, "kam7", "white"},
    {1675, -160, 570, "kam4", "white"}, {1675, -115, 570, "kam4", "white"}, {1675, -70, 570, "kam4", "white"},
    {1675, -25, 570, "kam4", "white"}, {1675, 20, 570, "kam4", "white"},
    {1675, -160, 670, "kam4", "white"}, {1675, -115, 670, "kam4", "white"}, {1675, -70, 670, "kam4", "white"},
    {1675, -25, 670, "kam4", "white"}, {1675, 20, 670, "kam4", "white"},
    {1625, -160, 670, "kam7", "white"}, {1625, -115, 670, "kam7", "white"}, {1625, -70, 670, "kam7", "white"},
    {1625, -25, 670, "kam7", "white"}, {1625, 20, 670, "kam7", "white"},
};

// Crags and boulders in the depths between the parts of the level, their tops
// below the floors beside them; each turned by a random angle.
constexpr RockRow kRocks[] = {
    {-75, -120, 250, 0, 1.4f, "hora3", "level4", "white"},
    {500, -150, 650, 0, 1.5f, "hora3", "level4", "white"},
    {1550, -200, 760, 0, 1.6f, "hora3", "level4", "white"},
    {1225, -130, 600, 0, 1.4f, "hora3", "level7", "white"},
    {125, -170, 230, 0, 1.3f, "hora4", "level4", "white"},
    {350, -200, 600, 0, 1.4f, "hora4", "level4", "white"},
    {700, -200, 650, 0, 1.5f, "hora4", "level4", "white"},
    {900, -170, 620, 0, 1.3f, "hora4", "level4", "white"},
    {1200, -200, 820, 0, 1.4f, "hora4", "level4", "white"},
    {1800, -250, 560, 0, 1.3f, "hora4", "level4", "white"},
    {-100, -200, 450, 0, 1.5f, "hora4", "level7", "white"},
    {1450, -230, 720, 0, 1.4f, "hora4", "level7", "white"},
};

constexpr GeyserRow kGeysers[] = {
    {.at = {50, 20, 345}, .texture = "Level8", .material = "white",
     .red = 100, .green = 100, .blue = 255, .Period = 50},
    {.at = {1000, 20, 745}, .texture = "Level4", .material = "white",
     .red = 255, .green = 255, .blue = 100, .Period = 50},
};

}  // namespace

void LEVELC(GameState& g) {
    PlaceTiles(g, kTiles);
    PlaceTurningPlatforms(g, kTurntables);
    PlaceHazards(g, kHazards);
    PlaceBoxes(g, kBoxes);
    PlaceAll(g, kGeysers);
    PlaceExit(g, {1875, -110, 670});
    PlaceRocks(g, kRocks, RockAngles::Random);
    LEVELCNEP(g);
}

void LEVELCNEP(GameState& g) {
    Place(g, GolemRow{.at = {1000, 20, 700}, .heading = 0, .area = {950, 1050, 695, 745},
                      .life = 250, .speed = 1, .damage = 80});
    Place(g, CuciakRow{.at = {160, 45, 420}, .heading = 0, .area = {150, 250, 395, 445},
                       .life = 150, .speed = 1.1f, .damage = 50, .wakeAt = 130});
    Place(g, BotBRow{.at = {50, 0, 125}, .heading = 0,
                     .speed = 1.5f, .damage = 40, .life = 135, .hopPeriod = 100});
    Place(g, BotBRow{.at = {1350, 20, 595}, .heading = -3.14f,
                     .speed = 1.5f, .damage = 40, .life = 135, .hopPeriod = 100});
    Place(g, CuciakRow{.at = {625, -55, 820}, .heading = 0, .area = {575, 675, 770, 870},
                       .life = 150, .speed = 1.1f, .damage = 50, .wakeAt = 130});
}
