// Level 6's route: not found yet.
#include <stdexcept>

#include "routes.h"

namespace solver {

std::vector<Step> Level6Route() { throw std::invalid_argument("velmora-solver: there is no route for level 6 yet"); }

}  // namespace solver
