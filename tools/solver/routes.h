// The routes the solver knows, as waypoints through each level's layout.
#pragma once

#include <vector>

#include "driver.h"

namespace solver {

// Level 1 from the start tile to the exit diamond; throws for levels without a route.
std::vector<Step> RouteFor(int level);

}  // namespace solver
