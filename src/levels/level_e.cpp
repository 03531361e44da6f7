// Level 6: not laid out yet. Until its objects are placed it stands as an
// empty world with its enemies, as it always has.
#include "levels/level_rows.h"
#include "levels/levels.h"

void LEVELE(GameState& g) {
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
