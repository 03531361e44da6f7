// Looking a level up in the level table.
#include "levels/level_table.h"

const LevelRow* FindLevel(int16_t level) {
    for (const LevelRow& row : kLevelTable)
        if (row.level == level) return &row;
    return nullptr;
}
