// Level 2: not laid out yet. Until its objects are placed it stands as an
// empty world with its enemies, as it always has.
#include "levels/level_rows.h"
#include "levels/levels.h"

void LEVELB(GameState& g) {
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
