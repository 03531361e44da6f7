// The rows level data is written in: one aggregate per placed thing, with the
// enemies' and the acting objects' values under their own field names, so a
// swapped life and damage or a missing bound reads wrong at a glance.
//
//   constexpr BotARow kBotA[] = {
//       {.at = {380, 20, 560}, .heading = 0, .area = {350, 448, 544, 589},
//        .speed = 1.3f, .life = 100, .damage = 45},
//   };
//
// Plain objects (tiles, boxes, rocks) keep short positional rows; they are
// many, and their numbers are only positions.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/game_state.h"

// ------------------------------------------------------------ level objects

// Tiles, small tiles, hazard tiles and turning platforms: a 3DS file with a
// texture and a material at a point.
struct TileRow {
    int16_t x, y, z;
    const char* file;
    const char* texture;
    const char* material;
};

struct BoxRow {
    int16_t x, y, z;
    const char* texture;   // "kam4" or "kam7"
    const char* material;
};

// A rock's angle is passed to the engine as given, or replaced by a fresh
// number of the game's random source divided by 3 (see PlaceRocks).
struct RockRow {
    int16_t x, y, z;
    float angle;
    float scale;  // the same in X, Y and Z
    const char* file;     // "hora1" .. "hora4"
    const char* texture;
    const char* material;
};
enum class RockAngles { AsGiven, Random };

struct At {
    float X = 0, Y = 0, Z = 0;
};

// The bounds a moving platform slides between; an axis whose two bounds are
// equal (0 and 0 in the level data) does not move.
struct Travel {
    float XMin = 0, XMax = 0, YMin = 0, YMax = 0, ZMin = 0, ZMax = 0;
};

struct MovingPlatformRow {
    At at;
    const char* texture = "level2";
    Travel travel;
};

struct GeyserRow {
    At at;
    const char* texture;
    const char* material;
    float red, green, blue;
    float Period;  // time units of quiet, then as many of eruption (at 0.3 a unit)
};

struct SignRow {
    At at;
    float angle;       // degrees
    const char* sign;  // "sigdanger", "sigruka", "sigrad", "sigwc", "sigsipka"
};

// ------------------------------------------------------------ enemies
// Field names follow the placement operations: speed is Rych, life zivot,
// damage Sila; area is X1, X2, Z1, Z2.

struct Area {
    float X1 = 0, X2 = 0, Z1 = 0, Z2 = 0;
};

struct BotARow {
    At at;
    float heading;
    Area area;
    float speed, life, damage;
};

struct BotBRow {
    At at;
    float heading;
    float speed, damage, life;
    float hopPeriod;  // Rvalue: the hop window opens after this many timer units
};

struct CuciakRow {
    At at;
    float heading;
    Area area;
    float life, speed, damage;
    float wakeAt;  // kedy
};

struct GolemRow {
    At at;
    float heading;
    Area area;
    float life, speed, damage;
};

struct RobotRow {
    At at;
    float heading;
    Area area;
    float speed, life, damage;
    const char* texture = "0";  // both robots get the text "0"
};

// The floating brains: placed by the level builder, not the enemy builder, so
// a restart after a death keeps them as they are.
struct MagicRow {
    At at;
    float heading;
    Area area;
    float speed, damage;
};

// ------------------------------------------------------------ placing rows

void PlaceTiles(GameState& g, const TileRow* rows, size_t n);          // AddObjS
void PlaceSmallTiles(GameState& g, const TileRow* rows, size_t n);     // AddObjW
void PlaceHazards(GameState& g, const TileRow* rows, size_t n);        // AddObjP
void PlaceTurningPlatforms(GameState& g, const TileRow* rows, size_t n);  // AddObjF
void PlaceBoxes(GameState& g, const BoxRow* rows, size_t n);
void PlaceRocks(GameState& g, const RockRow* rows, size_t n, RockAngles angles);

void Place(GameState& g, const MovingPlatformRow& row);  // "Pstred", "white"
void Place(GameState& g, const GeyserRow& row);
void Place(GameState& g, const SignRow& row);
void PlaceExit(GameState& g, At at);                       // "dend", "dia2", ends the level
void PlaceBonus(GameState& g, At at, float SlowMoGain);    // "dblue", "dia1"

void Place(GameState& g, const BotARow& row);
void Place(GameState& g, const BotBRow& row);
void Place(GameState& g, const CuciakRow& row);
void Place(GameState& g, const GolemRow& row);
void Place(GameState& g, const RobotRow& row);
void Place(GameState& g, const MagicRow& row);

// Every row of a table, in order.
template <typename Row, size_t N>
void PlaceAll(GameState& g, const Row (&rows)[N]) {
    for (const Row& row : rows) Place(g, row);
}
template <size_t N>
void PlaceTiles(GameState& g, const TileRow (&rows)[N]) { PlaceTiles(g, rows, N); }
template <size_t N>
void PlaceSmallTiles(GameState& g, const TileRow (&rows)[N]) { PlaceSmallTiles(g, rows, N); }
template <size_t N>
void PlaceHazards(GameState& g, const TileRow (&rows)[N]) { PlaceHazards(g, rows, N); }
template <size_t N>
void PlaceTurningPlatforms(GameState& g, const TileRow (&rows)[N]) { PlaceTurningPlatforms(g, rows, N); }
template <size_t N>
void PlaceBoxes(GameState& g, const BoxRow (&rows)[N]) { PlaceBoxes(g, rows, N); }
template <size_t N>
void PlaceRocks(GameState& g, const RockRow (&rows)[N], RockAngles angles) { PlaceRocks(g, rows, N, angles); }
