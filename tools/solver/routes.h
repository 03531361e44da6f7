// The routes the solver knows, as waypoints through each level's layout; one
// file per level under routes/, next to the layout it crosses.
#pragma once

#include <vector>

#include "driver.h"

namespace solver {

// The route of a level (1 to 8); throws for a level without one.
std::vector<Step> RouteFor(int level);

std::vector<Step> Level1Route();
std::vector<Step> Level2Route();
std::vector<Step> Level3Route();
std::vector<Step> Level4Route();
std::vector<Step> Level5Route();
std::vector<Step> Level6Route();
std::vector<Step> Level7Route();
std::vector<Step> Level8Route();

}  // namespace solver
