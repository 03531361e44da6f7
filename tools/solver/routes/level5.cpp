// Level 5's route: not found yet.
#include <stdexcept>

#include "routes.h"

namespace solver {

std::vector<Step> Level5Route() { throw std::invalid_argument("velmora-solver: there is no route for level 5 yet"); }

}  // namespace solver
