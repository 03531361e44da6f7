// Level 8's route: not found yet.
#include <stdexcept>

#include "routes.h"

namespace solver {

std::vector<Step> Level8Route() { throw std::invalid_argument("velmora-solver: there is no route for level 8 yet"); }

}  // namespace solver
