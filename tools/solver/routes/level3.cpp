// Level 3's route: not found yet.
#include <stdexcept>

#include "routes.h"

namespace solver {

std::vector<Step> Level3Route() { throw std::invalid_argument("velmora-solver: there is no route for level 3 yet"); }

}  // namespace solver
