// Level 7's route: not found yet.
#include <stdexcept>

#include "routes.h"

namespace solver {

std::vector<Step> Level7Route() { throw std::invalid_argument("velmora-solver: there is no route for level 7 yet"); }

}  // namespace solver
