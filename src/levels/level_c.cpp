// Level 4: not laid out yet. Until its objects are placed it stands as an
// empty world with its enemies, as it always has.
#include "levels/level_rows.h"
#include "levels/levels.h"

void LEVELC(GameState& g) {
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
