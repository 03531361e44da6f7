// Level 4's route: not found yet.
#include <stdexcept>

#include "routes.h"

namespace solver {

std::vector<Step> Level4Route() { throw std::invalid_argument("velmora-solver: there is no route for level 4 yet"); }

}  // namespace solver
