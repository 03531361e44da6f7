// Level 5: not laid out yet. Until its objects are placed it stands as an
// empty world with its enemies, as it always has.
#include "levels/level_rows.h"
#include "levels/levels.h"

namespace {

// The floating brains, placed with the level so a restart keeps them.
constexpr MagicRow kBrains[] = {
    {.at = {0, 0, 270}, .heading = 0, .area = {-60, 80, 225, 325},
     .speed = 1.3f, .damage = 65},
    {.at = {950, 10, 200}, .heading = 0, .area = {925, 1025, 146, 243},
     .speed = 1.3f, .damage = 60},
};

}  // namespace

void LEVELD(GameState& g) {
    PlaceAll(g, kBrains);
    LEVELDNEP(g);
}

void LEVELDNEP(GameState& g) {
    Place(g, BotBRow{.at = {50, 20, 425}, .heading = 0,
                     .speed = 1.5f, .damage = 40, .life = 150, .hopPeriod = 100});
    Place(g, BotARow{.at = {315, 60, 820}, .heading = 0, .area = {315, 415, 820, 920},
                     .speed = 1.5f, .life = 140, .damage = 40});
    Place(g, BotBRow{.at = {815, 10, 95}, .heading = 0,
                     .speed = 1.5f, .damage = 40, .life = 150, .hopPeriod = 1000});
    Place(g, BotBRow{.at = {1015, 10, 95}, .heading = 3.14f,
                     .speed = 1.5f, .damage = 40, .life = 150, .hopPeriod = 1000});
    Place(g, BotARow{.at = {830, 10, 200}, .heading = 0, .area = {815, 871, 145, 243},
                     .speed = 1.5f, .life = 140, .damage = 40});
}
