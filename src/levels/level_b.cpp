// Level 2, still a gentle one. From the start yard the route shoots the cuciak
// that wakes in the wash-house corner, jumps up onto Bot B1's terrace, crosses
// the catwalk of small tiles to the blue diamond, jumps the lava plate on Bot
// B2's walk and leaps from the walk's end down onto a raised landing in the
// cuciak's pit far below, well out from the walk, so that the camera behind
// the alien comes down clear of it. A row leads east to the
// arrow, the corridor north waits out the yellow geyser, the turning platform
// swings the alien east onto Bot B3's row, the golem is shot from out of its
// reach, and the way north ends at the dock where the moving platform ferries
// the alien across the last gap to the exit.
//
// Heights only ever rise by one jump of 25 (yard to terrace); everything else
// is a drop. Neighbouring floors share a height or differ by 15 or more, so no
// step is walkable at one frame rate and a wall at another.
#include "levels/level_rows.h"
#include "levels/levels.h"

namespace {

// The 88 tiles, in placement order (S0 is the start tile).
constexpr TileRow kTiles[] = {
    // The yard, Y 0: the start tile and the way east to the terrace's foot.
    {0, 0, 0, "Pstred", "level9", "white"},
    {50, 0, 0, "Pstred", "level9", "white"},
    {0, 0, 50, "Pstred", "level9", "white"},
    {50, 0, 50, "Pstred", "level9", "white"},
    {100, 0, 50, "Pstred", "level9", "white"},
    {0, 0, 100, "Pstred", "level9", "white"},
    {50, 0, 100, "Pstred", "level9", "white"},
    {100, 0, 100, "Pstred", "level9", "white"},
    {150, 0, 100, "Pstred", "level9", "white"},
    // The wash-house corner north of the start, where cuciak 1 lies curled up
    // (it roams x 0..56, z 140..252), with the sign on the tile beside it.
    {0, 0, 150, "Pstred", "level10", "white"},
    {50, 0, 150, "Pstred", "level10", "white"},
    {0, 0, 200, "Pstred", "level10", "white"},
    {50, 0, 200, "Pstred", "level10", "white"},
    {0, 0, 250, "Pstred", "level10", "white"},
    {50, 0, 250, "Pstred", "level10", "white"},
    {100, 0, 250, "Pstred", "level10", "white"},
    // Bot B1's terrace, Y 25: a jump up from the yard's east end. The bot walks
    // it round and round; its east middle tile starts the catwalk.
    {225, 25, 125, "Pstred", "level4", "white"},
    {275, 25, 125, "Pstred", "level4", "white"},
    {325, 25, 125, "Pstred", "level4", "white"},
    {225, 25, 175, "Pstred", "level4", "white"},
    {275, 25, 175, "Pstred", "level4", "white"},
    {325, 25, 175, "Pstred", "level4", "white"},
    {225, 25, 225, "Pstred", "level4", "white"},
    {275, 25, 225, "Pstred", "level4", "white"},
    {325, 25, 225, "Pstred", "level4", "white"},
    {225, 25, 275, "Pstred", "level4", "white"},
    {275, 25, 275, "Pstred", "level4", "white"},
    {325, 25, 275, "Pstred", "level4", "white"},
    // Bot B2's walk, Y 25: the diamond's island at the catwalk's end and the
    // path east with the lava plate to jump, which ends short of the pit; the
    // bot's column and yard lie south of it, a step apart.
    {625, 25, 175, "Pstred", "level6", "white"},
    {675, 25, 175, "Pstred", "level6", "white"},
    {725, 25, 175, "Pstred", "level6", "white"},
    {775, 25, 175, "Pstred", "level6", "white"},
    {825, 25, 125, "Pstred", "level6", "white"},
    {825, 25, 75, "Pstred", "level6", "white"},
    {775, 25, 25, "Pstred", "level6", "white"},
    {825, 25, 25, "Pstred", "level6", "white"},
    {875, 25, 25, "Pstred", "level6", "white"},
    // The pit, Y -65, 90 below the walk: cuciak 2's den (it roams x 925..981,
    // z 19..131), the floor north of it with the raised landing (Y -30) the
    // leap comes down on, the row east to the arrow and the geyser's corridor
    // north.
    {925, -65, 25, "Pstred", "level7", "white"},
    {975, -65, 25, "Pstred", "level7", "white"},
    {925, -65, 75, "Pstred", "level7", "white"},
    {975, -65, 75, "Pstred", "level7", "white"},
    {925, -65, 125, "Pstred", "level7", "white"},
    {975, -65, 125, "Pstred", "level7", "white"},
    {925, -65, 175, "Pstred", "level7", "white"},
    {925, -65, 225, "Pstred", "level7", "white"},
    {950, -30, 200, "Pstred", "level7", "white"},
    {1075, -65, 200, "Pstred", "level7", "white"},
    {1025, -65, 150, "Pstred", "level7", "white"},
    {1075, -65, 150, "Pstred", "level7", "white"},
    {1125, -65, 150, "Pstred", "level7", "white"},
    {1125, -65, 200, "Pstred", "level7", "white"},
    {1125, -65, 250, "Pstred", "level7", "white"},
    {1125, -65, 300, "Pstred", "level7", "white"},
    {1125, -65, 350, "Pstred", "level7", "white"},
    {1125, -65, 400, "Pstred", "level7", "white"},
    {1125, -65, 450, "Pstred", "level7", "white"},
    {1125, -65, 500, "Pstred", "level7", "white"},
    // Behind the turning platform, a crate stack that stops a walk straight on
    // off its far side.
    {1125, -65, 600, "Pstred", "level7", "white"},
    // Bot B3's row, Y -80, 15 below the turning platform, then a staggered way
    // up to the golem's yard (it roams x 1669..1739, z 675..773) and north out.
    {1175, -80, 550, "Pstred", "level10", "white"},
    {1225, -80, 550, "Pstred", "level10", "white"},
    {1275, -80, 550, "Pstred", "level10", "white"},
    {1325, -80, 550, "Pstred", "level10", "white"},
    {1375, -80, 550, "Pstred", "level10", "white"},
    {1425, -80, 550, "Pstred", "level10", "white"},
    {1475, -80, 550, "Pstred", "level10", "white"},
    {1525, -80, 575, "Pstred", "level10", "white"},
    {1575, -80, 600, "Pstred", "level10", "white"},
    {1625, -80, 650, "Pstred", "level10", "white"},
    {1675, -80, 700, "Pstred", "level4", "white"},
    {1725, -80, 700, "Pstred", "level4", "white"},
    {1675, -80, 750, "Pstred", "level4", "white"},
    {1725, -80, 750, "Pstred", "level4", "white"},
    {1675, -80, 800, "Pstred", "level10", "white"},
    {1675, -80, 850, "Pstred", "level10", "white"},
    {1675, -80, 900, "Pstred", "level10", "white"},
    // The crate store alone in the east, beyond the golem's yard.
    {1925, -120, 700, "Pstred", "level4", "white"},
    // The dock, Y -120, 40 below the way north, with crate stacks on either
    // side of the boarding point; its north end stops short of where the
    // moving platform's low end (with its overshoot) comes.
    {1675, -120, 960, "Pstred", "level9", "white"},
    {1675, -120, 1010, "Pstred", "level9", "white"},
    {1675, -120, 1060, "Pstred", "level9", "white"},
    {1675, -120, 1110, "Pstred", "level9", "white"},
    {1625, -120, 1075, "Pstred", "level6", "white"},
    {1725, -120, 1075, "Pstred", "level6", "white"},
    {1625, -120, 1125, "Pstred", "level6", "white"},
    {1725, -120, 1125, "Pstred", "level6", "white"},
    // The exit's landing across the gap, only reached on the moving platform
    // (its far end comes within 7 of it), between two crate stacks.
    {1675, -120, 1350, "Pstred", "level9", "white"},
    {1675, -120, 1400, "Pstred", "level9", "white"},
    {1625, -120, 1400, "Pstred", "level6", "white"},
    {1725, -120, 1400, "Pstred", "level6", "white"},
};

// The catwalk from Bot B1's terrace to the diamond's island, Y 25: six small
// tiles in a straight line, 40 apart, over nothing.
constexpr TileRow kSmallTiles[] = {
    {380, 25, 175, "Pmal", "level9", "white"},
    {420, 25, 175, "Pmal", "level9", "white"},
    {460, 25, 175, "Pmal", "level9", "white"},
    {500, 25, 175, "Pmal", "level9", "white"},
    {540, 25, 175, "Pmal", "level9", "white"},
    {580, 25, 175, "Pmal", "level9", "white"},
};

// At the corridor's north end: standing on it swings the alien round to the
// right, towards the row east.
constexpr TileRow kTurningPlatforms[] = {
    {1125, -65, 550, "Pstred", "level9", "white"},
};

// Lava plates, each on an ordinary tile of its own height. The one on Bot B2's
// walk and the one on Bot B3's row fill the path and are jumped; the others lie
// in corners.
constexpr TileRow kHazards[] = {
    {100, 0, 50, "prhlava", "level2", "white"},
    {325, 25, 275, "prhlava", "level3", "white"},
    {725, 25, 175, "prhlava", "level4", "white"},
    {0, 0, 100, "prhlava", "level9", "white"},
    {975, -65, 25, "prhlava", "level7", "white"},
    {1325, -80, 550, "prhlava", "level2", "white"},
    {1725, -80, 750, "prhlava", "level4", "white"},
};

// Crates, stacked 45 apart: Bot B2's yard, the stack behind the turning
// platform, the crate store in the east, the
// stacks that frame the dock and the ones either side of the exit.
constexpr BoxRow kBoxes[] = {
    {775, 25, 25, "kam4", "white"}, {875, 25, 25, "kam4", "white"},
    {1125, -65, 600, "kam4", "white"}, {1125, -20, 600, "kam4", "white"},
    {1925, -120, 700, "kam7", "white"}, {1925, -75, 700, "kam7", "white"},
    {1925, -30, 700, "kam7", "white"}, {1925, 15, 700, "kam7", "white"},
    {1625, -120, 1075, "kam7", "white"}, {1625, -75, 1075, "kam7", "white"},
    {1625, -30, 1075, "kam7", "white"}, {1625, 15, 1075, "kam7", "white"},
    {1725, -120, 1075, "kam7", "white"}, {1725, -75, 1075, "kam7", "white"},
    {1725, -30, 1075, "kam7", "white"}, {1725, 15, 1075, "kam7", "white"},
    {1625, -120, 1125, "kam7", "white"}, {1625, -75, 1125, "kam7", "white"},
    {1625, -30, 1125, "kam7", "white"}, {1625, 15, 1125, "kam7", "white"},
    {1725, -120, 1125, "kam7", "white"}, {1725, -75, 1125, "kam7", "white"},
    {1725, -30, 1125, "kam7", "white"}, {1725, 15, 1125, "kam7", "white"},
    {1625, -120, 1400, "kam4", "white"}, {1625, -75, 1400, "kam4", "white"},
    {1625, -30, 1400, "kam4", "white"}, {1625, 15, 1400, "kam4", "white"},
    {1725, -120, 1400, "kam4", "white"}, {1725, -75, 1400, "kam4", "white"},
    {1725, -30, 1400, "kam4", "white"}, {1725, 15, 1400, "kam4", "white"},
};

// Scenery far below the floors.
constexpr RockRow kRocks[] = {
    {150, -150, 350, 20, 1.5f, "hora3", "level4", "white"},
    {450, -170, 100, 75, 1.6f, "hora3", "level4", "white"},
    {700, -160, 350, 140, 1.4f, "hora3", "level4", "white"},
    {1000, -180, 400, 210, 1.6f, "hora3", "level4", "white"},
    {1300, -190, 300, 280, 1.5f, "hora3", "level4", "white"},
    {1500, -200, 900, 35, 1.6f, "hora3", "level4", "white"},
    {1850, -200, 1250, 160, 1.4f, "hora3", "level4", "white"},
    {-150, -140, 150, 10, 1.3f, "hora4", "level4", "white"},
    {350, -160, -100, 95, 1.4f, "hora4", "level4", "white"},
    {800, -170, -100, 180, 1.5f, "hora4", "level4", "white"},
    {1250, -190, 100, 250, 1.6f, "hora4", "level4", "white"},
    {1400, -190, 800, 320, 1.3f, "hora4", "level4", "white"},
    {1950, -190, 500, 60, 1.5f, "hora4", "level4", "white"},
    {2000, -200, 950, 130, 1.6f, "hora4", "level4", "white"},
    {1450, -210, 1300, 200, 1.4f, "hora4", "level4", "white"},
    {900, -180, 700, 290, 1.5f, "hora4", "level4", "white"},
};

// The ferry across the last gap, sliding in Z only.
constexpr MovingPlatformRow kFerry = {
    .at = {1675, -120, 1175}, .texture = "level8", .travel = {.ZMin = 1165, .ZMax = 1277}};

constexpr GeyserRow kGeyser = {.at = {1125, -65, 450}, .texture = "Level8", .material = "white",
                               .red = 255, .green = 255, .blue = 0, .Period = 35};

constexpr SignRow kSigns[] = {
    {.at = {100, 0, 264}, .angle = 0, .sign = "sigwc"},
    {.at = {1139, -65, 125}, .angle = 90, .sign = "sigsipka"},
};

}  // namespace

void LEVELB(GameState& g) {
    PlaceTiles(g, kTiles);
    PlaceSmallTiles(g, kSmallTiles);
    Place(g, kFerry);
    PlaceTurningPlatforms(g, kTurningPlatforms);
    PlaceHazards(g, kHazards);
    PlaceBoxes(g, kBoxes);
    Place(g, kGeyser);
    PlaceExit(g, {1675, -120, 1400});
    PlaceBonus(g, {625, 25, 175}, 30);
    PlaceRocks(g, kRocks, RockAngles::AsGiven);
    PlaceAll(g, kSigns);
    LEVELBNEP(g);
}

void LEVELBNEP(GameState& g) {
    Place(g, GolemRow{.at = {1690, -80, 700}, .heading = 0, .area = {1669, 1739, 675, 773},
                      .life = 250, .speed = 1, .damage = 80});
    Place(g, CuciakRow{.at = {50, 0, 150}, .heading = 0, .area = {0, 56, 140, 252},
                       .life = 150, .speed = 1.1f, .damage = 55, .wakeAt = 130});
    Place(g, BotBRow{.at = {250, 25, 300}, .heading = 0,
                     .speed = 1.5f, .damage = 45, .life = 135, .hopPeriod = 100});
    Place(g, BotBRow{.at = {825, 25, 25}, .heading = 0,
                     .speed = 1.5f, .damage = 45, .life = 135, .hopPeriod = 100});
    Place(g, CuciakRow{.at = {950, -65, 100}, .heading = 0, .area = {925, 981, 19, 131},
                       .life = 180, .speed = 1.1f, .damage = 50, .wakeAt = 180});
    Place(g, BotBRow{.at = {1475, -80, 575}, .heading = 3.14f,
                     .speed = 1.5f, .damage = 45, .life = 135, .hopPeriod = 100});
}
