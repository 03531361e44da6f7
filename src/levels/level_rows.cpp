// Placing the rows of level data through the placement operations.
#include "levels/level_rows.h"

#include "core/math_helpers.h"
#include "enemies/models.h"
#include "world/placement.h"

// Turns rows of level data into calls on the placement operations, copying fields into positional
// arguments and adding the fixed model, texture and material names some kinds share. The table
// functions walk their rows in index order, so placement order follows the data, and a count of 0
// places nothing. The Place overloads take one row each and are picked by row type, which lets
// PlaceAll in the header serve those tables.
void PlaceTiles(GameState& g, const TileRow* rows, size_t n) {
    for (size_t i = 0; i < n; ++i) AddObjS(g, rows[i].x, rows[i].y, rows[i].z, rows[i].file, rows[i].texture, rows[i].material);
}

void PlaceSmallTiles(GameState& g, const TileRow* rows, size_t n) {
    for (size_t i = 0; i < n; ++i) AddObjW(g, rows[i].x, rows[i].y, rows[i].z, rows[i].file, rows[i].texture, rows[i].material);
}

void PlaceHazards(GameState& g, const TileRow* rows, size_t n) {
    for (size_t i = 0; i < n; ++i) AddObjP(g, rows[i].x, rows[i].y, rows[i].z, rows[i].file, rows[i].texture, rows[i].material);
}

void PlaceTurningPlatforms(GameState& g, const TileRow* rows, size_t n) {
    for (size_t i = 0; i < n; ++i) AddObjF(g, rows[i].x, rows[i].y, rows[i].z, rows[i].file, rows[i].texture, rows[i].material);
}

void PlaceBoxes(GameState& g, const BoxRow* rows, size_t n) {
    for (size_t i = 0; i < n; ++i) AddBox(g, rows[i].x, rows[i].y, rows[i].z, rows[i].texture, rows[i].material);
}

// The caller must supply n readable rows; the array overload in the header deduces n from the
// table.
void PlaceRocks(GameState& g, const RockRow* rows, size_t n, RockAngles angles) {
    for (size_t i = 0; i < n; ++i) {
        const RockRow& r = rows[i];
        // Random mode draws once per rock and ignores the row's angle; AsGiven leaves the random
        // source untouched, so the mode also affects later draws.
        const float angle = angles == RockAngles::Random ? Rnd(g) / 3 : r.angle;
        // The single scale fills all three axes. Texture comes before file here, the reverse of
        // the tile calls, and both are strings, so a swap would still compile.
        AddRock(g, r.x, r.y, r.z, angle, r.scale, r.scale, r.scale, r.texture, r.file, r.material);
    }
}

void Place(GameState& g, const MovingPlatformRow& row) {
    const Travel& t = row.travel;
    AddObjA(g, row.at.X, row.at.Y, row.at.Z, "Pstred", row.texture, "white", t.XMin, t.XMax, t.YMin,
            t.YMax, t.ZMin, t.ZMax);
}

void Place(GameState& g, const GeyserRow& row) {
    AddGejzir(g, row.at.X, row.at.Y, row.at.Z, row.texture, row.material, row.red, row.green, row.blue,
              row.Period);
}

void Place(GameState& g, const SignRow& row) { AddSig(g, row.at.X, row.at.Y, row.at.Z, row.angle, row.sign); }

// Shares AddLekar with PlaceBonus; the exit passes 0 where the bonus passes its gain, and -1 in
// the next argument where the bonus passes 0.
void PlaceExit(GameState& g, At at) { AddLekar(g, at.X, at.Y, at.Z, 0, 0, 0, 0, -1, "dend", "dia2", "white"); }

void PlaceBonus(GameState& g, At at, float SlowMoGain) {
    AddLekar(g, at.X, at.Y, at.Z, 0, 0, 0, SlowMoGain, 0, "dblue", "dia1", "white");
}

void Place(GameState& g, const BotARow& r) {
    // The area goes as two X bounds, then two Z bounds, not as corner points: {350, 448, 544, 589}
    // spans X 350 to 448 and Z 544 to 589.
    AddBotA(g, r.at.X, r.at.Y, r.at.Z, r.heading, r.area.X1, r.area.X2, r.area.Z1, r.area.Z2, r.speed,
            r.life, r.damage);
}

void Place(GameState& g, const BotBRow& r) {
    // Damage precedes life here, unlike in AddBotA; all are floats, so the compiler would not
    // catch a mix-up.
    AddBotB(g, r.at.X, r.at.Y, r.at.Z, r.heading, r.speed, r.damage, r.life, r.hopPeriod);
}

void Place(GameState& g, const CuciakRow& r) {
    // Life comes before speed, as in AddGolem, while AddBotA and AddRobot take speed first.
    AddCuciak(g, r.at.X, r.at.Y, r.at.Z, r.heading, r.area.X1, r.area.X2, r.area.Z1, r.area.Z2, r.life,
              r.speed, r.damage, r.wakeAt);
}

void Place(GameState& g, const GolemRow& r) {
    AddGolem(g, r.at.X, r.at.Y, r.at.Z, r.heading, r.area.X1, r.area.X2, r.area.Z1, r.area.Z2, r.life,
             r.speed, r.damage);
}

void Place(GameState& g, const RobotRow& r) {
    AddRobot(g, r.at.X, r.at.Y, r.at.Z, r.heading, r.area.X1, r.area.X2, r.area.Z1, r.area.Z2, r.speed,
             r.life, r.damage, r.texture);
}

void Place(GameState& g, const MagicRow& r) {
    AddMagic(g, r.at.X, r.at.Y, r.at.Z, r.heading, r.area.X1, r.area.X2, r.area.Z1, r.area.Z2, r.speed,
             r.damage);
}
