// Level 3: not laid out yet. Until its objects are placed it stands as an
// empty world with its enemies, as it always has.
#include "levels/level_rows.h"
#include "levels/levels.h"

namespace {

// The floating brains, placed with the level so a restart keeps them.
constexpr MagicRow kBrains[] = {
    {.at = {-400, -55, 1350}, .heading = 0, .area = {-484, -344, 1311, 1410},
     .speed = 1.3f, .damage = 60},
    {.at = {200, 25, 1400}, .heading = 0, .area = {175, 275, 1325, 1425},
     .speed = 1.3f, .damage = 60},
};

}  // namespace

void LEVELH(GameState& g) {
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
