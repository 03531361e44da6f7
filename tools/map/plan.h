// A level seen from above: what was placed, where the enemies roam and the
// solver's way through, drawn into an RGBA picture (north up, east right), and
// the same placements written out as JSON.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/placement_log.h"

namespace levelmap {

struct PlanEnemy {
    std::string kind;  // "BotA", "BotB", "Cuciak", "Golem", "Robot", "Magic"
    float X, Y, Z, TY;
    float X1, X2, Z1, Z2;  // the area; all 0 for Bot B, which has none
};

struct RoutePoint {
    float X, Z;
};

struct Plan {
    int level = 0;
    std::vector<PlacedObject> objects;
    std::vector<PlanEnemy> enemies;
    std::vector<RoutePoint> route;  // from the start tile on
};

struct Raster {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // top row first
};

Raster DrawPlan(const Plan& plan);
std::string PlanJson(const Plan& plan);

}  // namespace levelmap
