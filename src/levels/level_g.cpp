// Level 8: not laid out yet. Until its objects are placed it stands as an
// empty world with its enemies, as it always has.
#include "levels/level_rows.h"
#include "levels/levels.h"

void LEVELG(GameState& g) {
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
