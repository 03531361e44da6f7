// Level 7: not laid out yet. Until its objects are placed it stands as an
// empty world with its enemies, as it always has.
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

}  // namespace

void LEVELF(GameState& g) {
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
