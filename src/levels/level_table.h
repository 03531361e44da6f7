// The level table: for each level number its builder, the enemy builder a
// restart calls, the starting slow-motion reserve, and the two texts of its
// intermission. The intermission, the restart and the menu's level codes all
// read this one table.
#pragma once

#include <cstdint>

#include "core/game_state.h"
#include "levels/levels.h"

struct LevelRow {
    int16_t level;
    void (*build)(GameState&);    // the level's objects, then its enemies
    void (*enemies)(GameState&);  // what a restart places again
    float slowMo;
    const char* name;
    // The intermission's code line; from level 2 on, the three letters joined
    // by "+" that the menu's code screen takes to start at the level.
    const char* code;
};

// note: level 3 is built by LEVELH, not in the builders' alphabetical order;
// the level-1 line says in Slovak that the level has no code, in both languages.
inline constexpr LevelRow kLevelTable[] = {
    {1, LEVELA, LEVELANEP, 0, "Level 1", "Pre tento level nieje žiaden kód"},
    {2, LEVELB, LEVELBNEP, 0, "Level 2", "R+T+V"},
    {3, LEVELH, LEVELHNEP, 20, "Level 3", "J+U+C"},
    {4, LEVELC, LEVELCNEP, 20, "Level 4", "F+S+G"},
    {5, LEVELD, LEVELDNEP, 30, "Level 5", "B+Z+I"},
    {6, LEVELE, LEVELENEP, 35, "Level 6", "Y+L+R"},
    {7, LEVELF, LEVELFNEP, 40, "Level 7", "N+W+T"},
    {8, LEVELG, LEVELGNEP, 50, "Level 8", "Q+C+J"},
};

// The row of a level, or nullptr for a number outside 1..8.
const LevelRow* FindLevel(int16_t level);

// Whether the row's code line is a code the menu takes (levels 2 to 8).
constexpr bool HasMenuCode(const LevelRow& row) { return row.level > 1; }
