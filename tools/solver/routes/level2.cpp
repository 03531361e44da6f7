// Level 2's route: not found yet.
#include <stdexcept>

#include "routes.h"

namespace solver {

std::vector<Step> Level2Route() { throw std::invalid_argument("velmora-solver: there is no route for level 2 yet"); }

}  // namespace solver
